/*
 * Draws a figure once and derives the rest from that picture's distance field: an inked white
 * slot, a die-cut sticker with border and shadow, and a polygon around it. Draw runs the steps in
 * order, since the field needs the finished colour picture and later paint covers earlier paint.
 */
#include "content/books/sticker_art.h"

#include <algorithm>

namespace peel::content {
namespace {

const Vec3 Ink = Vec3(0x6B, 0x64, 0x87) / 255.0f;
const Vec3 Shadow = Vec3(0x3B, 0x33, 0x55) / 255.0f;
const Vec3 White(1);

constexpr float InkWidth = 3.4f;
// Just enough to heal hairline gaps: the silhouette must still tell what belongs there.
constexpr float SilhouetteSmoothing = 4.5f;
constexpr float DieCutSmoothing = 3;
constexpr float ShadowReach = 4;
constexpr float ShadowDrop = 1.5f;
constexpr float ShadowStrength = 0.3f;
constexpr float FrameMargin = 6;
constexpr float ColliderTolerance = 3;

// Five percent of the longer side, held between 6 and 11: a side of 160 gives 8, while anything
// under 120 gets 6.
float BorderOf(const Rect& bounds) {
  return std::clamp(std::max(bounds.Size().x, bounds.Size().y) * 0.05f, 6.0f, 11.0f);
}

// Paints the inside of the line where the field is `level`, with a smooth edge.
void Fill(Surface& surface, const DistanceField& field, float level, Vec3 color) {
  const float scale = surface.Scale();
  const auto pixels = surface.Pixels();
  // Pixels and field values are paired by index, so the field must have the surface's size.
  for (size_t i = 0; i < pixels.size(); ++i) {
    // A pixel exactly on the line gets half coverage, and one half a pixel or more outside gets
    // none.
    const float coverage = std::min((level - field.Values()[i]) * scale + 0.5f, 1.0f);
    if (coverage > 0) Blend(pixels[i], {color, coverage});
  }
}

// The die-cut's shadow, which also sets its white edge off from a white card.
void DropShadow(Surface& surface, const DistanceField& field, float level) {
  const auto pixels = surface.Pixels();
  // The drop is a whole number of rows: at scale 2 it is 3. Starting the loop there keeps i - drop
  // from going below zero.
  const auto drop = static_cast<size_t>(ShadowDrop * surface.Scale() + 0.5f) * surface.Size().x;
  for (size_t i = drop; i < pixels.size(); ++i) {
    const float fade =
        glm::smoothstep(level - ShadowReach / 2, level + ShadowReach, field.Values()[i - drop]);
    if (fade < 1) Blend(pixels[i], {Shadow, ShadowStrength * (1 - fade)});
  }
}

}  // namespace

Rect StickerArt::FrameOf(const Rect& bounds) {
  // The margin has to hold the shadow beyond the border: 4 of reach and 1.5 of drop make 5.5,
  // which fits in 6.
  return bounds.Expanded(Vec2(BorderOf(bounds) + FrameMargin));
}

StickerArt StickerArt::Draw(const Figure& figure, float scale, const ArtLibrary& art) {
  StickerArt sticker;
  sticker.bounds = art.Bounds(figure);
  for (Surface* picture : {&sticker.color, &sticker.outline, &sticker.white}) {
    *picture = Surface::Covering(FrameOf(sticker.bounds), scale);
  }
  art.Draw(figure, sticker.color);
  const DistanceField shape(sticker.color);

  sticker.silhouette = shape.Closed(SilhouetteSmoothing);
  Fill(sticker.white, sticker.silhouette, InkReach, Ink);
  // White over the ink leaves a ring of ink from 0.2 to 3.6 outside the silhouette.
  Fill(sticker.white, sticker.silhouette, InkReach - InkWidth, White);

  const float border = BorderOf(sticker.bounds);
  const DistanceField dieCut = shape.Closed(border + DieCutSmoothing);
  DropShadow(sticker.outline, dieCut, border);
  Fill(sticker.outline, dieCut, border, White);
  sticker.outline.Draw(sticker.color);
  // Traced at the same level as the white border, so the polygon follows the visible edge. The
  // tolerance grows only for figures larger than 300: size 500 gives 5.
  sticker.polygon = dieCut.Outline(border, std::max(ColliderTolerance, figure.size / 100));
  return sticker;
}

}  // namespace peel::content
