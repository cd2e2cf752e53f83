#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/base/color.h"

/// Pictures stored as the GPU reads them compressed, in 4×4 blocks. A colour block takes 8 bytes:
/// two colours of 5, 6 and 5 bits (red in the top bits), little-endian, and then a 2-bit step for
/// each pixel, the first pixel in the lowest bits. The steps are the first colour, the second, and
/// the two between them at a third and two thirds of the way. An opaque picture is only colour
/// blocks, half a byte a pixel. A picture with transparency is a byte a pixel: each block is an
/// alpha block and then a colour block, and its colours are straight, not premultiplied, since
/// one line of colours cannot hold a rim between transparent black and a fill. An alpha block is
/// two 8-bit ends and a 3-bit step for each pixel (48 bits, little-endian). Where the first end is
/// the greater, the steps are the ends and six between them; otherwise four between them, 0 and
/// 255. Blocks lie in rows from the top left; a side that is no multiple of 4 ends in part of a
/// block.
namespace peel::block_compression {

constexpr int BlockSide = 4;
/// Of a colour block, and of an alpha block.
constexpr std::size_t BlockBytes = 8;

enum class Format : std::uint8_t {
  Opaque,    ///< Colour blocks.
  Straight,  ///< An alpha block and a colour block each, in straight alpha.
};
constexpr std::size_t BytesOf(Format format) {
  return format == Format::Opaque ? BlockBytes : 2 * BlockBytes;
}

using Block = std::span<const std::uint8_t, BlockBytes>;
/// A block's pixels, rows from the top.
using BlockPixels = std::span<Color32, BlockSide * BlockSide>;

constexpr int BlocksAcross(int pixels) { return (pixels + BlockSide - 1) / BlockSide; }
/// Of one mipmap level.
constexpr std::size_t LevelBytes(int width, int height, Format format = Format::Opaque) {
  return static_cast<std::size_t>(BlocksAcross(width)) * BlocksAcross(height) * BytesOf(format);
}

/// A colour of a block, as the GPU widens it to 8 bits a channel; opaque.
Color32 Widened(std::uint16_t packed);
/// The four steps of a block whose first colour is `first` and second `second`. Where `first` is
/// not the greater number, the third step is the mean and the fourth transparent black, which no
/// bake asks for.
void StepsOf(std::uint16_t first, std::uint16_t second, std::span<Color32, 4> steps);
void Decode(Block block, BlockPixels pixels);
/// The eight alpha steps of an alpha block whose ends are `first` and `second`.
void AlphaStepsOf(std::uint8_t first, std::uint8_t second, std::span<std::uint8_t, 8> steps);
/// An alpha block and its colour block, into straight pixels.
void DecodeStraight(std::span<const std::uint8_t, 2 * BlockBytes> block, BlockPixels pixels);

}  // namespace peel::block_compression
