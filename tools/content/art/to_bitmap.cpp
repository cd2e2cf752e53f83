/*
 * Copies a surface into a bitmap, reordering the channels and undoing the premultiplied alpha.
 */
#include "content/art/to_bitmap.h"

#include <algorithm>

namespace peel::content {

Bitmap ToBitmap(const Surface& surface) {
  Bitmap bitmap(surface.Size().x, surface.Size().y);
  std::ranges::transform(surface.Pixels(), bitmap.Pixels().begin(), [](Surface::Pixel pixel) {
    const Color32 color{pixel.r, pixel.g, pixel.b, pixel.a};
    // Alpha 0 has no colour to recover and 255 needs no division.
    return pixel.a == 0 || pixel.a == 255 ? color : Unpremultiplied(color);
  });
  return bitmap;
}

}  // namespace peel::content
