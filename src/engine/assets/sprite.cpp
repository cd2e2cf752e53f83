/*
 * Ties a checked rectangle of a texture to its texture coordinates and its size in the world. The
 * factories end in the one constructor, which validates everything and then works out the
 * coordinates and bounds once, so the accessors need no checks. ReadPixels goes the other way,
 * from the texture's decoder back to a plain bitmap.
 */
#include "engine/assets/sprite.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

namespace peel {
namespace {

// Compares with the space left instead of adding, so huge numbers cannot overflow. At x = 60 in a
// texture 64 wide, a width of 4 fits and 5 does not.
bool Fits(PixelRegion region, const Texture& texture) {
  return region.x >= 0 && region.y >= 0 && region.width > 0 && region.height > 0 &&
         region.width <= texture.Width() - region.x && region.height <= texture.Height() - region.y;
}

bool IsSound(const SpriteSettings& settings) {
  const SliceBorder& border = settings.border;
  const auto isLength = [](float value) { return std::isfinite(value) && value >= 0; };
  // Size() divides by this number; isnormal rules out zero, NaN, infinity and subnormal values.
  return std::isnormal(settings.pixelsPerUnit) && settings.pixelsPerUnit > 0 &&
         std::isfinite(settings.pivot.x) && std::isfinite(settings.pivot.y) &&
         std::ranges::all_of(std::array{border.left, border.bottom, border.right, border.top},
                             isLength);
}

}  // namespace

Sprite::Sprite(std::string spriteName, TexturePtr page, PixelRegion region, SpriteSettings settings)
    : name(std::move(spriteName)), texture(std::move(page)), region(region), settings(settings) {
  if (!texture || !Fits(region, *texture) || !IsSound(settings)) {
    throw std::invalid_argument(fmt::format("The sprite \"{}\" has impossible measures", name));
  }
  const Vec2 textureSize(texture->Width(), texture->Height());
  // Texture rows run downwards, so the bottom edge has the larger y. A 32 x 16 region at the
  // origin of a 64 x 64 texture gets (0, 0.25) and (0.5, 0).
  uv.bottomLeft = Vec2(region.x, region.y + region.height) / textureSize;
  uv.topRight = Vec2(region.x + region.width, region.y) / textureSize;
  bounds = {-settings.pivot * Size(), (1.0f - settings.pivot) * Size()};
}

SpritePtr Sprite::FromTexture(TexturePtr texture, SpriteSettings settings) {
  // A null texture gets an empty region here and is then refused by the constructor.
  const PixelRegion whole =
      texture ? PixelRegion{0, 0, texture->Width(), texture->Height()} : PixelRegion{};
  return std::make_shared<Sprite>("", std::move(texture), whole, settings);
}

SpritePtr Sprite::FromBitmap(Bitmap bitmap, SpriteSettings settings) {
  return FromTexture(Texture::FromBitmap(std::move(bitmap)), settings);
}

Bitmap Sprite::ReadPixels() const {
  const Texture::Reader read = texture->OpenReader();
  std::vector<Color32> row(texture->Width());
  Bitmap bitmap(region.width, region.height);
  // The reader only moves forward, so the rows above the region are decoded and dropped: with
  // region.y = 2, y starts at -2 and two rows are skipped.
  for (int y = -region.y; y < region.height; ++y) {
    read(row);
    if (y < 0) continue;
    std::ranges::transform(std::span(row).subspan(region.x, region.width), &bitmap.At(0, y),
                           Unpremultiplied);
  }
  return bitmap;
}

}  // namespace peel
