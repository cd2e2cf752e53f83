/*
 * Holds pictures as recipes for decoding them, fields as bytes in memory and targets as mere
 * sizes, and keeps count of the GPU memory they stand for. A picture has either a pixel decoder or
 * a block decoder, and OpenReader turns both into the same stream of premultiplied rows. Each call
 * of a decoder starts a new pass from the first pixel. Sizes follow from the kind, the level count
 * and the block format, so these must be settled before the bytes are counted.
 */
#include "engine/assets/texture.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/assets/block_compression.h"

namespace peel {
namespace {

// The sum of Bytes() over living textures. The destructor subtracts what Bytes() gives at that
// time, so whatever changes that result later must correct the total too, as FromBlocks does.
std::atomic<std::size_t> totalBytes = 0;

}  // namespace

Texture::Texture(Kind kind, int width, int height, int mostLevels)
    : kind(kind), width(width), height(height), mostLevels(mostLevels) {
  // Checked before the total grows: when a constructor throws, the destructor does not run to take
  // the bytes off again.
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
    // The reader views the bitmap that the decoder owns, so it must not outlive the texture. Each
    // call takes the next pixels off the front of `rest`.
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
  // The constructor is private, so std::make_shared cannot be used.
  TexturePtr texture(new Texture(Kind::Picture, width, height, levels));
  texture->decoder = std::move(decoder);
  return texture;
}

TexturePtr Texture::FromBlocks(int width, int height, BlockDecoder decoder, int levels,
                               block_compression::Format format) {
  if (levels < 1 || levels > MaxLevels) {
    throw std::invalid_argument(fmt::format("A picture cannot have {} mipmap levels", levels));
  }
  // Bytes() counts the blocks only once the decoder is set.
  TexturePtr texture(new Texture(Kind::Picture, width, height, levels));
  // Takes off the unpacked size that the constructor added, then adds the packed one once both
  // decoder and format are set. An opaque 256 x 256 picture with four levels goes from 348160
  // bytes to 43520.
  totalBytes -= texture->Bytes();
  texture->blockDecoder = std::move(decoder);
  texture->blockFormat = format;
  totalBytes += texture->Bytes();
  return texture;
}

TexturePtr Texture::MakeField(int width, int height) {
  TexturePtr texture(new Texture(Kind::Field, width, height));
  // A field has one level of one byte a pixel, so Bytes() is also the length of its storage; the
  // new values are zero.
  texture->field.resize(texture->Bytes());
  return texture;
}

TexturePtr Texture::MakeTarget(int width, int height) {
  return TexturePtr(new Texture(Kind::Target, width, height));
}

// Made at the first call and kept until the program ends, so it counts in the total from then on.
const TexturePtr& Texture::White() {
  static const TexturePtr white = FromBitmap(Bitmap(1, 1, {255, 255, 255, 255}));
  return white;
}

std::size_t Texture::TotalBytes() { return totalBytes; }

int Texture::Levels() const {
  if (kind != Kind::Picture) return 1;
  const auto shortSide = static_cast<unsigned>(std::min(width, height));
  // The bit width is how often the short side can be halved before it reaches 0, so no level has
  // an empty side: a short side of 5 allows 5, 2 and 1, three levels.
  return std::min<int>(mostLevels, std::bit_width(shortSide));
}

Texture::Reader Texture::OpenReader() const {
  if (kind != Kind::Picture) throw std::logic_error("Only a picture texture can be decoded");
  if (!blockDecoder) return decoder();
  // A row of blocks at a time is unpacked into four rows of pixels.
  using namespace block_compression;
  struct Rows {
    BlockReader read;
    int width;
    std::vector<std::uint8_t> blocks;
    std::vector<Color32> pixels;
    std::size_t taken;  ///< Of the four rows' pixels.
  };
  const int across = BlocksAcross(width);
  const std::size_t blockBytes = BytesOf(blockFormat);
  // Shared, so that copies of the returned function go on from one common position.
  auto rows = std::make_shared<Rows>(
      Rows{blockDecoder(), width, std::vector<std::uint8_t>(across * blockBytes),
           std::vector<Color32>(static_cast<std::size_t>(across) * BlockSide * BlockSide), 0});
  // Marks the four rows as used up, which makes the first call read a row of blocks.
  rows->taken = static_cast<std::size_t>(BlockSide) * width;
  const bool isStraight = IsStraight();
  return [rows, across, blockBytes, isStraight](std::span<Color32> pixels) {
    Color32 block[BlockSide * BlockSide];
    const std::size_t stride = static_cast<std::size_t>(across) * BlockSide;
    while (!pixels.empty()) {
      if (rows->taken == static_cast<std::size_t>(BlockSide) * rows->width) {
        // Asks for exactly one row of blocks. The full-size level comes first, so a caller that
        // takes no more than width * height pixels never reaches the smaller ones.
        rows->read(rows->blocks);
        for (int b = 0; b < across; ++b) {
          const std::uint8_t* bytes = rows->blocks.data() + b * blockBytes;
          if (isStraight) {
            DecodeStraight(std::span<const std::uint8_t, 2 * BlockBytes>(bytes, 2 * BlockBytes),
                           block);
            // Readers promise premultiplied pixels, while these blocks hold straight ones.
            std::ranges::transform(block, block, Premultiplied);
          } else {
            Decode(Block(bytes, BlockBytes), block);
          }
          for (int y = 0; y < BlockSide; ++y) {
            std::copy_n(block + y * BlockSide, BlockSide,
                        rows->pixels.begin() + y * stride + b * BlockSide);
          }
        }
        rows->taken = 0;
      }
      const std::size_t row = rows->taken / rows->width;
      // `taken` counts only pixels inside the picture, but the buffer's rows are `stride` long, so
      // copying stops at each row's end to skip the padding. With width 6 the stride is 8; at
      // taken = 8 the copy starts at row 1, column 2, index 10, and takes at most 4 pixels.
      const auto count =
          std::min<std::size_t>(pixels.size(), rows->width - rows->taken % rows->width);
      std::copy_n(rows->pixels.begin() + row * stride + rows->taken % rows->width, count,
                  pixels.begin());
      pixels = pixels.subspan(count);
      rows->taken += count;
    }
  };
}

Texture::BlockReader Texture::OpenBlockReader() const {
  if (!blockDecoder) throw std::logic_error("The texture is not compressed");
  return blockDecoder();
}

void Texture::Write(int left, int top, int columns, int rows,
                    std::span<const std::uint8_t> values) {
  // Subtracting from the side avoids an overflow in left + columns. An empty rectangle passes and
  // still raises the revision.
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
  if (!blockDecoder) return UnpackedBytes();
  std::size_t bytes = 0;
  for (int level = 0; level < Levels(); ++level) {
    // Partly filled blocks count whole: an opaque level of 5 x 5 takes 2 * 2 * 8 = 32 bytes.
    bytes += block_compression::LevelBytes(width >> level, height >> level, blockFormat);
  }
  return bytes;
}

std::size_t Texture::UnpackedBytes() const {
  const std::size_t pixelBytes = kind == Kind::Field ? 1 : sizeof(Color32);
  std::size_t bytes = 0;
  for (int level = 0; level < Levels(); ++level) {
    bytes += pixelBytes * (width >> level) * (height >> level);
  }
  return bytes;
}

}  // namespace peel
