#include "engine/render/page_curl.h"

#include <algorithm>
#include <cmath>

#include "engine/render/convex_polygon.h"

namespace peel {
namespace {

// The fold runs a little askew, so that a corner leads, as under a thumb.
constexpr float SkewDegrees = -17;
// The sheet wraps around a cylinder for this angle, and then runs straight on, back over itself.
constexpr float WrapAngle = Radians(168);
constexpr float Upright = Pi / 2;
// In lengths of the sheet.
constexpr float RadiusShare = 0.085f;
constexpr float EyeHeight = 2.6f;
// In radii, beyond the fold.
constexpr float ShadowReach = 2.6f;
constexpr float ShadowAlpha = 0.42f;
constexpr int StripsPerBand = 10;

/// The shape of a sheet that is centred on the origin. A place on it is measured by its arc: the
/// distance past the fold, along the paper.
class Roll {
 public:
  Roll(Vec2 size, float degrees, float progress)
      : direction(std::cos(Radians(degrees + SkewDegrees)),
                  std::sin(Radians(degrees + SkewDegrees))),
        length(std::abs(direction.x) * size.x + std::abs(direction.y) * size.y),
        radius(length * RadiusShare),
        fold(length / 2 - progress * (length + ShadowReach * radius)) {}

  Vec2 Direction() const { return direction; }
  float Radius() const { return radius; }
  float FirstArc() const { return -length / 2 - fold; }
  float LastArc() const { return length / 2 - fold; }
  float ArcAt(Vec2 point) const { return Dot(point, direction) - fold; }
  float SlopeAt(float arc) const { return Clamp(arc / radius, 0, WrapAngle); }

  float HeightAt(float arc) const {
    return radius * (1 - std::cos(SlopeAt(arc))) + StraightPart(arc) * std::sin(WrapAngle);
  }

  /// Where a point of the flat sheet is seen. What is raised is nearer, and so wider.
  Vec2 Bend(Vec2 point) const {
    const float arc = ArcAt(point);
    if (arc <= 0) return point;
    const float along = radius * std::sin(SlopeAt(arc)) + StraightPart(arc) * std::cos(WrapAngle);
    const Vec2 across = point - direction * Dot(point, direction);
    return direction * (fold + along) + across * (1 + HeightAt(arc) / (EyeHeight * length));
  }

 private:
  float StraightPart(float arc) const { return std::max(0.0f, arc - WrapAngle * radius); }

  Vec2 direction;
  float length;
  float radius;
  float fold;
};

/// Where a point of the flat sheet is drawn, and in what colour.
struct Placed {
  Vec2 position;
  Color color;
};

Color Darkened(Color color, float light) { return (color * light).WithAlpha(color.a); }

/// Maps points of the sheet, from (0, 0) to (1, 1), to the texture.
UvRect SheetUv(const Surface& surface) {
  const Vec4 fit = surface.GetVector("_MainTex_ST", {1, 1, 0, 0});
  const Vec2 offset(fit.z, fit.w);
  const auto at = [&](Vec2 point) { return surface.Uv().At(Min(Max(point, Vec2(0)), Vec2(1))); };
  return {at(offset), at(offset + Vec2(fit.x, fit.y))};
}

/// Cuts bands of a sheet into strips parallel to the fold, and draws them.
struct BandPainter {
  DrawList& list;
  const Roll& roll;
  Rect sheet;
  UvRect uv;
  std::vector<Vertex>& vertices;
  std::vector<std::uint16_t>& indices;

  void Paint(const Surface& surface, float fromArc, float toArc, int strips, auto place) const {
    vertices.clear();
    indices.clear();
    for (int i = 0; i < strips; ++i) {
      const auto arcOf = [&](int line) {
        return Lerp(fromArc, toArc, static_cast<float>(line) / strips);
      };
      const ConvexPolygon<Vec2> strip = Strip(arcOf(i), arcOf(i + 1));
      strip.AppendTriangles(indices, vertices.size());
      for (const Vec2& point : strip) {
        const Placed placed = place(point, roll.ArcAt(point));
        vertices.push_back(
            {placed.position, uv.At((point - sheet.min) / sheet.Size()), ToColor32(placed.color)});
      }
    }
    list.AddMesh(surface, vertices, indices);
  }

  ConvexPolygon<Vec2> Strip(float fromArc, float toArc) const {
    const ConvexPolygon<Vec2> whole{sheet.min, sheet.PointAt({0, 1}), sheet.max,
                                    sheet.PointAt({1, 0})};
    return whole.Cut([&](Vec2 point) { return roll.ArcAt(point) - fromArc; }, Lerp<Vec2>)
        .Cut([&](Vec2 point) { return toArc - roll.ArcAt(point); }, Lerp<Vec2>);
  }
};

/// The shadow of the roll on what it has uncovered.
void PaintGroundShadow(const BandPainter& painter, const Surface& surface, float alpha) {
  const Roll& roll = painter.roll;
  const float reach = ShadowReach * roll.Radius();
  const float strength = alpha * ShadowAlpha * Clamp01(roll.LastArc() / reach);
  painter.Paint(surface, 0, reach, StripsPerBand / 2, [&](Vec2 point, float arc) {
    const float nearness = 1 - InverseLerp(reach / 4, reach, arc);
    return Placed{point, Color::Black().WithAlpha(strength * nearness * nearness)};
  });
}

void PaintFront(const BandPainter& painter, const Surface& surface, Color color) {
  const Roll& roll = painter.roll;
  const auto place = [&](Vec2 point, float arc) {
    return Placed{roll.Bend(point),
                  Darkened(color, Lerp(0.55f, 1.0f, std::cos(roll.SlopeAt(arc))))};
  };
  if (roll.FirstArc() < 0) painter.Paint(surface, roll.FirstArc(), 0, 1, place);
  painter.Paint(surface, 0, Upright * roll.Radius(), StripsPerBand, place);
}

/// Paints the part that has turned over: the rest of the cylinder and the straight end.
void PaintTurnedOver(const BandPainter& painter, const Surface& surface, auto place) {
  const Roll& roll = painter.roll;
  const float wrapped = WrapAngle * roll.Radius();
  painter.Paint(surface, Upright * roll.Radius(), wrapped, StripsPerBand, place);
  if (roll.LastArc() > wrapped) painter.Paint(surface, wrapped, roll.LastArc(), 2, place);
}

/// The shadow of the turned part on the part that still lies flat. Faint copies blur its edge.
void PaintFlapShadow(const BandPainter& painter, const Surface& surface, float alpha) {
  const Roll& roll = painter.roll;
  for (const float reach : {0.06f, 0.12f, 0.18f}) {
    PaintTurnedOver(painter, surface, [&](Vec2 point, float arc) {
      const Vec2 shift =
          (Vec2(0, -0.5f) - roll.Direction()) * reach * (roll.HeightAt(arc) - roll.Radius());
      return Placed{roll.Bend(point) + shift, Color::Black().WithAlpha(0.07f * alpha)};
    });
  }
}

void PaintBack(const BandPainter& painter, const Surface& surface, Color color) {
  const Roll& roll = painter.roll;
  PaintTurnedOver(painter, surface, [&](Vec2 point, float arc) {
    // Dark where it stands upright, brightest on the shoulder of the roll, duller towards the end.
    const float shoulder =
        std::sin(Upright * InverseLerp(Upright, Radians(150), roll.SlopeAt(arc)));
    const float tail = InverseLerp(2.6f, 9, arc / roll.Radius());
    return Placed{roll.Bend(point), Darkened(color, Lerp(0.68f, 1.0f, shoulder) - 0.1f * tail)};
  });
}

Vec2 ScaleOf(const Affine& transform) { return {Length(transform.xAxis), Length(transform.yAxis)}; }

}  // namespace

void PageCurl::DrawSheet(DrawList& list, Surface surface, const Rect& rect, const Affine& toWorld,
                         Color color) {
  if (!surface.sprite) surface.sprite = surface.GetTexture("_MainTex");
  const float progress = turn / fullTurn;
  if (progress >= 1 || rect.IsEmpty() || !toWorld.IsInvertible()) return;
  if (!(progress > 0))
    return list.AddQuads(surface, QuadOf(rect, SheetUv(surface), ToColor32(color)));

  // The sheet bends at its true size, however unevenly its node is scaled.
  const Vec2 scale = ScaleOf(toWorld);
  const Vec2 size = rect.Size() * scale;
  const Roll roll(size, angle, progress);
  const BandPainter painter{list,     roll,   Rect::FromCenter(Vec2(0), size), SheetUv(surface),
                            vertices, indices};
  const Surface shape{.sprite = surface.sprite, .isSilhouette = true};
  const Surface plain{.sprite = surface.sprite};

  list.SetTransform(toWorld * Affine::From(rect.Center(), 0, 1.0f / scale));
  PaintGroundShadow(painter, plain, color.a);
  PaintFront(painter, surface, color);
  PaintFlapShadow(painter, plain, color.a);
  PaintBack(painter, shape, backColor.WithAlpha(color.a));
  list.SetTransform(toWorld);
}

Rect PageCurl::SheetBounds(const Rect& rect, const Affine& toWorld) const {
  if (!(turn > 0) || !toWorld.IsInvertible()) return rect;
  const Vec2 scale = ScaleOf(toWorld);
  return rect.Expanded(1.5f * Length(rect.Size() * scale) / scale);
}

}  // namespace peel
