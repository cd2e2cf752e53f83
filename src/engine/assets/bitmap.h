#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace peel {

/// A picture in memory: RGBA with straight alpha, rows from the top.
class Bitmap {
 public:
  /// The longest side that a bitmap or a texture may have.
  static constexpr int MaxSide = 8192;

  Bitmap() = default;
  /// Throws when a side is negative or above MaxSide.
  Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});

  /// Reads the bytes of a PNG or JPEG file. Throws when they are no picture.
  static Bitmap Decode(std::string_view bytes);
  /// The bytes of a PNG file; without `keepAlpha` it is 24-bit RGB.
  std::string EncodePng(bool keepAlpha = true) const;

  int Width() const { return width; }
  int Height() const { return height; }
  bool IsEmpty() const { return pixels.empty(); }
  Color32& At(int x, int y) { return pixels[Index(x, y)]; }
  Color32 At(int x, int y) const { return pixels[Index(x, y)]; }
  std::span<Color32> Pixels() { return pixels; }
  std::span<const Color32> Pixels() const { return pixels; }

  /// A copy of a rectangle; what lies outside this picture comes out transparent.
  Bitmap Cropped(int left, int top, int newWidth, int newHeight) const;
  /// A copy turned a quarter turn anticlockwise.
  Bitmap TurnedLeft() const;

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }

  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;
};

/// The colour with red, green and blue scaled by its alpha, as textures hold it.
Color32 Premultiplied(Color32 straight);
/// The reverse of Premultiplied.
Color32 Unpremultiplied(Color32 premultiplied);

}  // namespace peel
