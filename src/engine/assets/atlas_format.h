#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/assets/sprite.h"

/// The layout of an atlas file, shared by its reader and its writer. Its records are packed
/// (`engine/base/packed.h`):
///
///     Header
///     PageRecord, then its pixels as one Zstandard frame                        for each page
///       (premultiplied RGBA, or the blocks of each mipmap level, the full-size one first)
///     SpriteRecord, then its name                                               for each sprite
namespace peel::atlas_format {

constexpr std::uint32_t Magic = 0x33544150;  // "PAT3"
/// Of the first version, whose page records stop before `mipmapLevels`, all pages having four.
/// Downloads kept from then are still read.
constexpr std::uint32_t FirstMagic = 0x31544150;  // "PAT1"
/// Of the second, whose page records stop before `encoding`, all pages being RGBA.
constexpr std::uint32_t SecondMagic = 0x32544150;  // "PAT2"

enum class PageEncoding : std::uint32_t {
  Rgba = 0,
  /// Colour blocks of `block_compression.h`, with every mipmap level stored.
  Blocks = 1,
  /// Alpha and colour blocks in straight alpha, with every mipmap level stored. Books baked before
  /// them have no such page.
  StraightBlocks = 2,
};

struct Header {
  std::uint32_t magic = Magic;
  std::uint32_t checksum = 0;  ///< Of everything after the header.
  std::uint32_t pageCount = 0;
  std::uint32_t spriteCount = 0;
};

struct PageRecord {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::uint32_t packedSize = 0;
  /// The full-size one included; the room between the page's pictures allows no more.
  std::uint32_t mipmapLevels = 4;
  PageEncoding encoding = PageEncoding::Rgba;
};
constexpr std::size_t FirstPageRecordSize = offsetof(PageRecord, mipmapLevels);
constexpr std::size_t SecondPageRecordSize = offsetof(PageRecord, encoding);

struct SpriteRecord {
  std::uint32_t page = 0;
  PixelRegion region;
  float pixelsPerUnit = 0;
  float pivotX = 0;
  float pivotY = 0;
  SliceBorder border;
  std::uint32_t nameLength = 0;
};

static_assert(sizeof(SpriteRecord) == 52, "Changing a record needs a new Magic");

/// CRC-32. It lets a damaged download fail when it is opened rather than when it is drawn.
std::uint32_t Checksum(std::string_view bytes);

}  // namespace peel::atlas_format
