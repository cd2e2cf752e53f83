#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include <glm/common.hpp>

#include "engine/base/rect.h"

struct _cairo_surface;

namespace peel::content {

/// Pixels that show one rectangle of a drawing. Everything is drawn in the drawing's coordinates.
class Surface {
 public:
  /// Premultiplied, in the rasteriser's byte order.
  struct Pixel {
    uint8_t b, g, r, a;
  };

  Surface() : Surface({{0, 0}, {1, 1}}, glm::ivec2(1)) {}
  /// Transparent pixels that cover `view` exactly.
  Surface(const Rect& view, glm::ivec2 size);

  /// Square pixels, `scale` to a unit, that cover at least `view` and share its centre.
  static Surface Covering(const Rect& view, float scale);

  const Rect& View() const { return view; }
  glm::ivec2 Size() const { return size; }
  float Scale() const { return static_cast<float>(size.x) / view.Size().x; }
  std::span<Pixel> Pixels();
  std::span<const Pixel> Pixels() const;

  /// Draws SVG elements. Throws a ContentError when they are malformed.
  void DrawSvg(std::string_view markup);

  /// Draws another surface where its view lies, or stretched into `box`.
  void Draw(const Surface& other) { Draw(other, other.view); }
  void Draw(const Surface& other, const Rect& box);

  /// The part of the view that has been drawn on; empty when nothing has.
  Rect InkBounds() const;

  /// A copy of the pixels that touch `box`.
  Surface Cropped(const Rect& box) const;

  std::string EncodePng() const;

 private:
  Rect view;
  glm::ivec2 size;
  std::unique_ptr<_cairo_surface, void (*)(_cairo_surface*)> pixels;
};

/// Lays `color` (red, green, blue and coverage, each 0 to 1) over a pixel.
inline void Blend(Surface::Pixel& pixel, Vec4 color) {
  const auto over = [&](uint8_t below, float above) {
    return static_cast<uint8_t>(below * (1 - color.a) + 255 * above * color.a + 0.5f);
  };
  pixel = {over(pixel.b, color.b), over(pixel.g, color.g), over(pixel.r, color.r),
           over(pixel.a, 1)};
}

}  // namespace peel::content
