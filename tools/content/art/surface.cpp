/*
 * Keeps a cairo image together with the rectangle of the drawing that it shows, and converts
 * between the two by the ratio of view size to pixel size. SVG text and other surfaces are drawn
 * through cairo, while InkBounds, Cropped and callers of Pixels touch the bytes directly. The two
 * ways mix only because PenOn marks the image dirty before cairo draws and each drawing method
 * flushes it afterwards.
 */
#include "content/art/surface.h"

#include <algorithm>
#include <bit>

#include <cairo.h>
#include <librsvg/rsvg.h>

#include "content/bake/content_error.h"

namespace peel::content {
namespace {

// Cairo's ARGB32 is a native 32-bit word with alpha in the top byte, which lies in memory as b, g,
// r, a only on a little-endian machine.
static_assert(std::endian::native == std::endian::little, "Surface::Pixel assumes this order");

// At this limit a picture has 268,435,456 pixels, so size.x * size.y still fits an int.
constexpr int LargestSide = 16384;
// Fainter pixels are the fringe of a blur, not ink.
constexpr uint8_t FaintestInk = 8;

using Pen = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

Pen PenOn(cairo_surface_t* surface) {
  cairo_surface_mark_dirty(surface);
  return {cairo_create(surface), cairo_destroy};
}

// Takes over the error, which may be null. The message is copied first because clearing the error
// frees it.
[[noreturn]] void ThrowSvgError(GError* error) {
  const std::string message = error ? g_strstrip(error->message) : "unknown error";
  g_clear_error(&error);
  throw ContentError("cannot be drawn: {}", message);
}

cairo_surface_t* CreatePixels(glm::ivec2 size) {
  if (size.x < 1 || size.y < 1 || size.x > LargestSide || size.y > LargestSide) {
    throw ContentError("a picture cannot be {} by {} pixels", size.x, size.y);
  }
  return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size.x, size.y);
}

}  // namespace

Surface::Surface(const Rect& view, glm::ivec2 size)
    : view(view), size(size), pixels(CreatePixels(size), cairo_surface_destroy) {}

// Rounds up to whole pixels: a view 10.1 wide at scale 3 needs 30.3, so it gets 31 and grows to 31
// / 3 units. The upper clamp is one past the limit, so an oversized view still reaches the
// constructor's check and throws instead of being shrunk.
Surface Surface::Covering(const Rect& view, float scale) {
  // The allowance keeps a rounding error from adding a row.
  const Vec2 size = glm::clamp(glm::ceil(view.Size() * scale - 0.01f), 1.0f, LargestSide + 1.f);
  return {Rect::FromCenter(view.Center(), size / scale), size};
}

std::span<Surface::Pixel> Surface::Pixels() {
  // The span treats the rows as one run without gaps, which holds because an ARGB32 row is exactly
  // four bytes per pixel.
  return {reinterpret_cast<Pixel*>(cairo_image_surface_get_data(pixels.get())),
          static_cast<size_t>(size.x * size.y)};
}

std::span<const Surface::Pixel> Surface::Pixels() const {
  return const_cast<Surface*>(this)->Pixels();
}

void Surface::DrawSvg(std::string_view markup) {
  // On one line, so that an error's line number is that of the designer's file.
  const std::string document = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
      R"(viewBox="{} {} {} {}" preserveAspectRatio="none">{}</svg>)",
      view.min.x, view.min.y, view.Size().x, view.Size().y, markup);
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(),
                                &error),
      g_object_unref);
  const RsvgRectangle viewport{0, 0, static_cast<double>(size.x), static_cast<double>(size.y)};
  if (!svg ||
      !rsvg_handle_render_document(svg.get(), PenOn(pixels.get()).get(), &viewport, &error)) {
    ThrowSvgError(error);
  }
  cairo_surface_flush(pixels.get());
}

void Surface::Draw(const Surface& other, const Rect& box) {
  const Vec2 scale = Vec2(size) / view.Size();
  const Vec2 corner = (box.min - view.min) * scale;
  // Target pixels per source pixel: at 2 pixels to a unit, a box 50 units wide filled from 25
  // pixels gives 4.
  const Vec2 stretch = box.Size() * scale / Vec2(other.size);
  // A header of its own over the same bytes lets several threads draw one surface at once.
  const decltype(pixels) source(
      cairo_image_surface_create_for_data(cairo_image_surface_get_data(other.pixels.get()),
                                          CAIRO_FORMAT_ARGB32, other.size.x, other.size.y,
                                          other.size.x * static_cast<int>(sizeof(Pixel))),
      cairo_surface_destroy);
  const Pen pen = PenOn(pixels.get());
  // Translating before scaling keeps the corner in target pixels; the other way round it would be
  // stretched too.
  cairo_translate(pen.get(), corner.x, corner.y);
  cairo_scale(pen.get(), stretch.x, stretch.y);
  cairo_set_source_surface(pen.get(), source.get(), 0, 0);
  // Repeats the edge pixels outward, so that filtering does not fade the borders into
  // transparency. The rectangle below confines this to the box.
  cairo_pattern_set_extend(cairo_get_source(pen.get()), CAIRO_EXTEND_PAD);
  cairo_rectangle(pen.get(), 0, 0, other.size.x, other.size.y);
  cairo_fill(pen.get());
  cairo_surface_flush(pixels.get());
}

Rect Surface::InkBounds() const {
  // These starting values give a rectangle whose min is past its max, thus empty, if no pixel
  // counts as ink.
  glm::ivec2 first = size;
  glm::ivec2 last(-1);
  const Pixel* pixel = Pixels().data();
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x, ++pixel) {
      if (pixel->a < FaintestInk) continue;
      first = glm::min(first, {x, y});
      last = glm::max(last, {x, y});
    }
  }
  const Vec2 step = view.Size() / Vec2(size);
  // The 1 reaches the far edge of the last pixel: with a step of 0.5 from 0, columns 4 to 7 span 2
  // to 4.
  return {view.min + Vec2(first) * step, view.min + Vec2(last + 1) * step};
}

Surface Surface::Cropped(const Rect& box) const {
  const Vec2 step = view.Size() / Vec2(size);
  // Rounding outwards keeps pixels that the box only partly covers: with a step of 0.5 from 0, a
  // box from 1.2 to 2.6 takes pixels 2 to 5 and the part's view runs from 1 to 3. A box wholly
  // outside the view leaves no pixels, and the constructor throws.
  const Vec2 first = glm::max(glm::floor((box.min - view.min) / step), 0.0f);
  const Vec2 end = glm::min(glm::ceil((box.max - view.min) / step), Vec2(size));
  Surface part({view.min + first * step, view.min + end * step}, end - first);
  const glm::ivec2 corner = first;
  for (int y = 0; y < part.size.y; ++y) {
    std::copy_n(Pixels().begin() + (corner.y + y) * size.x + corner.x, part.size.x,
                part.Pixels().begin() + y * part.size.x);
  }
  return part;
}

std::string Surface::EncodePng() const {
  std::string bytes;
  // Cairo hands over the PNG piece by piece through a plain function pointer, so the lambda
  // captures nothing and gets the string as its target.
  const auto append = [](void* target, const unsigned char* data, unsigned length) {
    static_cast<std::string*>(target)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
  };
  cairo_surface_write_to_png_stream(pixels.get(), append, &bytes);
  return bytes;
}

}  // namespace peel::content
