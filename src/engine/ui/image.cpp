/*
 * Draw emits the picture sliced, whole, as a straight part or as a radial fan, inside the
 * rectangle that PictureRect gives. Partial fills are worked out in the unit square, and
 * PartPainter maps each point to both the rectangle and the sprite's UVs, so a fill crops the
 * picture instead of squeezing it.
 */
#include "engine/ui/image.h"

#include <array>

#include "engine/render/draw_list.h"

namespace peel {
namespace {

/// The part of the unit square that a straight fill covers.
Rect FilledPart(FillMethod method, float amount) {
  if (method == FillMethod::FromLeft) return {{0, 0}, {amount, 1}};
  if (method == FillMethod::FromRight) return {{1 - amount, 0}, {1, 1}};
  if (method == FillMethod::FromBottom) return {{0, 0}, {1, amount}};
  return {{0, 1 - amount}, {1, 1}};
}

/// Where a hand at `turns` clockwise from the top meets the edge of the unit square.
Vec2 EdgePoint(float turns) {
  // Dividing by twice the larger component puts that component at 0.5 from the middle, on the
  // edge. An eighth of a turn gives (0.71, 0.71), then (0.5, 0.5), and so the corner (1, 1). Sine
  // and cosine are never both zero, so the divisor isn't either.
  const Vec2 direction(std::sin(turns * 2 * Pi), std::cos(turns * 2 * Pi));
  return direction / (2 * std::max(std::abs(direction.x), std::abs(direction.y))) + 0.5f;
}

/// Draws parts of a picture, given as points of the unit square.
struct PartPainter {
  DrawList& list;
  const Surface& surface;
  Rect rect;
  Color color;

  Vertex At(Vec2 point) const {
    const UvRect uv = surface.sprite ? surface.sprite->Uv() : UvRect{};
    return {rect.PointAt(point), uv.At(point), ToColor32(color)};
  }

  void Block(const Rect& part) const {
    const std::array quad{At(part.min), At({part.min.x, part.max.y}), At(part.max),
                          At({part.max.x, part.min.y})};
    list.AddQuads(surface, quad);
  }

  // A fan around the middle, with a spoke to each corner that the sweep has passed.
  void Sweep(float turns, float direction) const {
    static constexpr std::array<uint16_t, 15> Fan{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6};
    // Room for the middle, the start, four corners and the end, which make at most five triangles.
    std::array<Vertex, 7> vertices{At(Vec2(0.5f)), At(EdgePoint(0))};
    size_t count = 2;
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
      // Corners are compared in turns swept, and `direction` mirrors them only when they are
      // placed. Half a turn passes two corners, which makes five vertices and, below, nine
      // indices.
      if (corner < turns) vertices[count++] = At(EdgePoint(corner * direction));
    }
    vertices[count++] = At(EdgePoint(turns * direction));
    list.AddMesh(surface, std::span(vertices).first(count), std::span(Fan).first((count - 2) * 3));
  }
};

}  // namespace

// The type is read from the member, since `picture` has been moved from by then; `sprite` must
// stay declared before `type`. Later changes of sprite leave the type alone.
Image::Image(SpritePtr picture, Color color)
    : sprite(std::move(picture)),
      type(sprite && sprite->HasBorder() ? ImageType::Sliced : ImageType::Simple) {
  SetColor(color);
}

void Image::SetTexture(TexturePtr texture) {
  sprite = texture ? Sprite::FromTexture(std::move(texture)) : nullptr;
}

void Image::SetFillMethod(FillMethod method) {
  type = ImageType::Filled;
  fillMethod = method;
}

Vec2 Image::NativeSize() const {
  return sprite ? sprite->Size() * ReferencePixelsPerUnit : Vec2(0);
}

void Image::SetNativeSize() {
  if (!sprite) return;
  Anchoring anchoring = GetNode().GetAnchoring();
  // Gathering the anchors under the pivot leaves the node where it is.
  anchoring.anchorMin += (anchoring.anchorMax - anchoring.anchorMin) * anchoring.pivot;
  // With both anchors at one point the parent's size adds nothing, so sizeDelta is the whole size.
  anchoring.anchorMax = anchoring.anchorMin;
  anchoring.sizeDelta = NativeSize();
  GetNode().SetAnchoring(anchoring);
}

Rect Image::PictureRect() const {
  const Rect rect = GetNode().LocalRect();
  if (!preserveAspect || !sprite || type == ImageType::Sliced) return rect;
  // The smaller scale lets both sides fit: a 50 by 50 sprite in a 200 by 100 rectangle has room
  // for 4 and 2 times its size, and is drawn 100 by 100.
  const Vec2 room = rect.Size() / sprite->PixelSize();
  return Rect::FromCenter(rect.Center(), sprite->PixelSize() * std::min(room.x, room.y));
}

void Image::Draw(DrawList& list) {
  const Rect rect = PictureRect();
  // SetFillAmount clamps to 0 and 1, so the exact comparisons here and below hold.
  if (Alpha() <= 0 || rect.IsEmpty() || (type == ImageType::Filled && fillAmount == 0)) return;
  const Surface surface{
      .sprite = sprite.get(), .material = GetMaterial().get(), .isSilhouette = isSilhouette};

  // Without a sprite there is no border to keep, and a sliced image is drawn whole below.
  if (type == ImageType::Sliced && sprite) {
    list.AddSliced(surface, rect, GetColor(),
                   sliceScale * ReferencePixelsPerUnit / sprite->PixelsPerUnit());
  } else if (type != ImageType::Filled || fillAmount == 1) {
    list.AddSprite(surface, rect, GetColor());
  } else if (fillMethod == FillMethod::Clockwise || fillMethod == FillMethod::Anticlockwise) {
    PartPainter{list, surface, rect, GetColor()}.Sweep(
        fillAmount, fillMethod == FillMethod::Clockwise ? 1 : -1);
  } else {
    PartPainter{list, surface, rect, GetColor()}.Block(FilledPart(fillMethod, fillAmount));
  }
}

}  // namespace peel
