#pragma once

#include <memory>
#include <string>

#include "engine/assets/texture.h"
#include "engine/base/rect.h"

namespace peel {

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

/// The pixels along each side of a sprite that keep their size when it is stretched.
struct SliceBorder {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;

  bool operator==(const SliceBorder&) const = default;
};

/// How a sprite's pixels are placed in the world.
struct SpriteSettings {
  float pixelsPerUnit = 100;
  Vec2 pivot{0.5f, 0.5f};  ///< (0, 0) is the bottom left corner, (1, 1) the top right.
  SliceBorder border{};
};

/// A rectangle of whole pixels, measured from the top left of a texture.
struct PixelRegion {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// The texture coordinates of a picture's corners. The default is a whole texture, upright.
struct UvRect {
  Vec2 bottomLeft{0, 1};
  Vec2 topRight{1, 0};

  /// The coordinates of a point of the picture, given from (0, 0) at its bottom left to (1, 1).
  Vec2 At(Vec2 point) const { return bottomLeft + (topRight - bottomLeft) * point; }
  /// The reverse of At.
  Vec2 PointOf(Vec2 uv) const { return (uv - bottomLeft) / (topRight - bottomLeft); }
};

/// A named picture: a region of a texture, with a size in world units and a pivot.
class Sprite {
 public:
  /// Throws when the region leaves the texture or the settings make no sense.
  Sprite(std::string name, TexturePtr texture, PixelRegion region, SpriteSettings settings = {});

  /// A sprite that shows a whole texture.
  static SpritePtr FromTexture(TexturePtr texture, SpriteSettings settings = {});
  static SpritePtr FromBitmap(Bitmap bitmap, SpriteSettings settings = {});

  const std::string& Name() const { return name; }
  const TexturePtr& GetTexture() const { return texture; }
  PixelRegion Region() const { return region; }
  const UvRect& Uv() const { return uv; }
  float PixelsPerUnit() const { return settings.pixelsPerUnit; }
  Vec2 Pivot() const { return settings.pivot; }
  const SliceBorder& Border() const { return settings.border; }
  bool HasBorder() const { return settings.border != SliceBorder{}; }

  Vec2 PixelSize() const { return Vec2(region.width, region.height); }
  /// Width and height in world units.
  Vec2 Size() const { return PixelSize() / settings.pixelsPerUnit; }
  /// Its rectangle in world units, around the pivot.
  const Rect& Bounds() const { return bounds; }

  /// A copy of its pixels. Slow: it decodes the texture down to its last row.
  Bitmap ReadPixels() const;

 private:
  std::string name;
  TexturePtr texture;
  PixelRegion region;
  SpriteSettings settings;
  UvRect uv;
  Rect bounds;
};

}  // namespace peel
