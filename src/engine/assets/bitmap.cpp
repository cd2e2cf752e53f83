/*
 * Decodes pictures into rows of four-byte RGBA pixels, writes them out as PNG, and copies, turns
 * and converts them in memory. SDL loads whatever format comes in and a second step brings it to
 * RGBA; libpng does the writing. Failures in either library become exceptions that carry its
 * message. The two alpha conversions round to whole bytes, so going there and back can change a
 * colour slightly.
 */
#include "engine/assets/bitmap.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>
#include <png.h>

namespace peel {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Takes ownership of the surface, so it is freed on every way out, exceptions included.
SurfacePtr Checked(SDL_Surface* surface) {
  if (!surface) throw std::runtime_error(fmt::format("Not a picture: {}", SDL_GetError()));
  return {surface, SDL_FreeSurface};
}

std::vector<std::uint8_t> WithoutAlpha(std::span<const Color32> pixels) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(pixels.size() * 3);
  for (const Color32 pixel : pixels) rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});
  return rgb;
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color32 fill) : width(width), height(height) {
  // Negative sides must be caught before the multiplication, where the cast would turn them into
  // huge sizes.
  if (width < 0 || height < 0 || width > MaxSide || height > MaxSide) {
    throw std::invalid_argument(fmt::format("A picture cannot be {} x {} pixels", width, height));
  }
  pixels.assign(static_cast<std::size_t>(width) * height, fill);
}

Bitmap Bitmap::Decode(std::string_view bytes) {
  if (!std::in_range<int>(bytes.size())) throw std::runtime_error("The picture is too large");
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // SDL_image closes the stream even when loading fails, so nothing is left to release here.
  const SurfacePtr loaded = Checked(IMG_Load_RW(stream, /*freesrc=*/1));
  // Made before the conversion, so that a picture with too long a side is refused before a second
  // surface is allocated.
  Bitmap bitmap(loaded->w, loaded->h);
  // RGBA32 names the order of the bytes in memory on any processor, which is what lets the pixels
  // be copied as Color32.
  const SurfacePtr rgba =
      Checked(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
  // Rows of four-byte pixels have no padding.
  std::copy_n(static_cast<const Color32*>(rgba->pixels), bitmap.pixels.size(),
              bitmap.pixels.begin());
  return bitmap;
}

std::string Bitmap::EncodePng(bool keepAlpha) const {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = keepAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  image.flags = PNG_IMAGE_FLAG_FAST;

  const auto rgb = keepAlpha ? std::vector<std::uint8_t>() : WithoutAlpha(pixels);
  const void* rows = keepAlpha ? static_cast<const void*>(pixels.data()) : rgb.data();
  // Goes in as an upper bound and comes back as the length written, hence the resize afterwards.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rows, 0, nullptr)) {
    throw std::runtime_error(fmt::format("Cannot encode the picture: {}", image.message));
  }
  bytes.resize(size);
  return bytes;
}

Bitmap Bitmap::Cropped(int left, int top, int newWidth, int newHeight) const {
  Bitmap part(newWidth, newHeight);
  // A rectangle wholly to the left or above shares nothing with the picture. Returning here also
  // keeps the negations below from overflowing.
  if (left <= -newWidth || top <= -newHeight) return part;
  // With `top` at -10 the copy starts at row 10 of the part, which takes row 0 of the picture.
  for (int y = std::max(0, -top); y < std::min(newHeight, height - top); ++y) {
    for (int x = std::max(0, -left); x < std::min(newWidth, width - left); ++x) {
      part.At(x, y) = At(left + x, top + y);
    }
  }
  return part;
}

Bitmap Bitmap::TurnedLeft() const {
  Bitmap turned(height, width);
  for (int y = 0; y < height; ++y) {
    // The top right pixel, (width - 1, 0), lands at (0, 0).
    for (int x = 0; x < width; ++x) turned.At(y, width - 1 - x) = At(x, y);
  }
  return turned;
}

Color32 Premultiplied(Color32 straight) {
  const auto scale = [&](int channel) {
    // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
    return static_cast<std::uint8_t>((channel * straight.a + 127) / 255);
  };
  return {scale(straight.r), scale(straight.g), scale(straight.b), straight.a};
}

Color32 Unpremultiplied(Color32 premultiplied) {
  const int alpha = premultiplied.a;
  // Zero alpha has no colour to recover and would divide by zero.
  if (alpha == 0 || alpha == 255) return premultiplied;
  const auto scale = [&](int channel) {
    // 100 at alpha 128 gives 25564 / 128 = 199. The limit catches channels greater than their
    // alpha, which would otherwise wrap around.
    return static_cast<std::uint8_t>(std::min(255, (channel * 255 + alpha / 2) / alpha));
  };
  return {scale(premultiplied.r), scale(premultiplied.g), scale(premultiplied.b), premultiplied.a};
}

}  // namespace peel
