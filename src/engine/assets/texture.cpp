#include "engine/assets/texture.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <stdexcept>

#include <fmt/format.h>

namespace peel {
namespace {

std::atomic<std::size_t> totalBytes = 0;

}  // namespace

Texture::Texture(Kind kind, int width, int height, int mostLevels)
    : kind(kind), width(width), height(height), mostLevels(mostLevels) {
  if (width < 1 || height < 1 || width > Bitmap::MaxSide || height > Bitmap::MaxSide) {
    throw std::invalid_argument(fmt::format("A texture cannot be {} x {} pixels", width, height));
  }
  totalBytes += Bytes();
}

Texture::~Texture() { totalBytes -= Bytes(); }

TexturePtr Texture::FromBitmap(Bitmap bitmap) {
  const int width = bitmap.Width();
  const int height = bitmap.Height();
  return FromDecoder(width, height, [bitmap = std::move(bitmap)] {
    return [rest = bitmap.Pixels()](std::span<Color32> pixels) mutable {
      std::ranges::transform(rest.first(pixels.size()), pixels.begin(), Premultiplied);
      rest = rest.subspan(pixels.size());
    };
  });
}

TexturePtr Texture::FromDecoder(int width, int height, Decoder decoder, int levels) {
  if (levels < 1 || levels > MaxLevels) {
    throw std::invalid_argument(fmt::format("A picture cannot have {} mipmap levels", levels));
  }
  TexturePtr texture(new Texture(Kind::Picture, width, height, levels));
  texture->decoder = std::move(decoder);
  return texture;
}

TexturePtr Texture::MakeField(int width, int height) {
  TexturePtr texture(new Texture(Kind::Field, width, height));
  texture->field.resize(texture->Bytes());
  return texture;
}

TexturePtr Texture::MakeTarget(int width, int height) {
  return TexturePtr(new Texture(Kind::Target, width, height));
}

const TexturePtr& Texture::White() {
  static const TexturePtr white = FromBitmap(Bitmap(1, 1, {255, 255, 255, 255}));
  return white;
}

std::size_t Texture::TotalBytes() { return totalBytes; }

int Texture::Levels() const {
  if (kind != Kind::Picture) return 1;
  const auto shortSide = static_cast<unsigned>(std::min(width, height));
  return std::min<int>(mostLevels, std::bit_width(shortSide));
}

Texture::Reader Texture::OpenReader() const {
  if (kind != Kind::Picture) throw std::logic_error("Only a picture texture can be decoded");
  return decoder();
}

void Texture::Write(int left, int top, int columns, int rows,
                    std::span<const std::uint8_t> values) {
  const bool fits = left >= 0 && top >= 0 && columns >= 0 && rows >= 0 && columns <= width - left &&
                    rows <= height - top;
  if (kind != Kind::Field || !fits || values.size() < static_cast<std::size_t>(columns) * rows) {
    throw std::invalid_argument("The rectangle does not fit the field texture");
  }
  for (int row = 0; row < rows; ++row) {
    std::copy_n(values.begin() + row * columns, columns,
                field.begin() + (top + row) * width + left);
  }
  ++revision;
}

std::size_t Texture::Bytes() const {
  const std::size_t pixelBytes = kind == Kind::Field ? 1 : sizeof(Color32);
  std::size_t bytes = 0;
  for (int level = 0; level < Levels(); ++level) {
    bytes += pixelBytes * (width >> level) * (height >> level);
  }
  return bytes;
}

}  // namespace peel
