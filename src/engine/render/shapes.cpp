/*
 * Paints the shapes as white pixels that differ only in alpha, side by side in one strip, and cuts
 * a sprite from each cell. A shape's enum value is both its cell in the strip and its index in the
 * sprite array, so both loops must keep that order.
 */
#include "engine/render/shapes.h"

#include <array>
#include <cmath>

namespace peel {
namespace {

// Relies on Square being the last enumerator: a shape added after it would get no cell and index
// past the array.
constexpr int Count = static_cast<int>(Shape::Square) + 1;
constexpr int Side = 80;
// The clear margin is what smooths a shape's edge when it is drawn small and turned.
constexpr int Cell = Side + 16;

/// Full inside, fading out over the last pixel.
float Edge(float inside) { return Clamp01(inside * Side / 2); }

/// `point` runs from -1 to 1 across the shape.
float AlphaOf(Shape shape, Vec2 point) {
  const float radius = Length(point);
  const Vec2 away(std::abs(point.x), std::abs(point.y));
  switch (shape) {
    case Shape::SoftDot: {
      // Runs from 1 at radius 0.45 to 0 at radius 1; halfway, at 0.725, the smoothed alpha is 0.5
      // too.
      const float t = InverseLerp(1, 0.45f, radius);
      return t * t * (3 - 2 * t);
    }
    case Shape::Disc:
      return Edge(1 - radius);
    case Shape::Ring:
      return Edge(0.08f - std::abs(0.92f - radius));
    case Shape::Sparkle:
      return Edge((1 - std::pow(away.x, 0.6f) - std::pow(away.y, 0.6f)) / 2);
    case Shape::Square:
      return Edge(1 - std::max(away.x, away.y));
  }
  return 0;
}

Bitmap DrawShapes() {
  Bitmap sheet(Cell * Count, Cell);
  for (int y = 0; y < sheet.Height(); ++y) {
    for (int x = 0; x < sheet.Width(); ++x) {
      // Measured at pixel centres, and beyond 1 in the margin: column 0 gives (0.5 - 48) / 40,
      // about -1.19.
      const Vec2 point = (Vec2(x % Cell, y) + 0.5f - Cell / 2.0f) / (Side / 2.0f);
      sheet.At(x, y) =
          ToColor32(Color::White().WithAlpha(AlphaOf(static_cast<Shape>(x / Cell), point)));
    }
  }
  return sheet;
}

std::array<SpritePtr, Count> MakeSprites() {
  const TexturePtr texture = Texture::FromBitmap(DrawShapes());
  std::array<SpritePtr, Count> sprites;
  for (int i = 0; i < Count; ++i) {
    sprites[i] = std::make_shared<Sprite>("", texture, PixelRegion{i * Cell, 0, Cell, Cell},
                                          SpriteSettings{.pixelsPerUnit = Side});
  }
  return sprites;
}

}  // namespace

const SpritePtr& ShapeSprite(Shape shape) {
  static const std::array<SpritePtr, Count> sprites = MakeSprites();
  return sprites[static_cast<int>(shape)];
}

}  // namespace peel
