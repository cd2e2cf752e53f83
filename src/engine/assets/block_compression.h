#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/base/color.h"

/// Opaque pictures stored as the GPU reads them compressed: 4×4 blocks of 8 bytes, half a byte a
/// pixel. A block holds two colours of 5, 6 and 5 bits (red in the top bits), little-endian, and
/// then a 2-bit step for each pixel, the first pixel in the lowest bits. The steps are the first
/// colour, the second, and the two between them at a third and two thirds of the way. Blocks lie
/// in rows from the top left; a side that is no multiple of 4 ends in part of a block.
namespace peel::block_compression {

constexpr int BlockSide = 4;
constexpr std::size_t BlockBytes = 8;

using Block = std::span<const std::uint8_t, BlockBytes>;
/// A block's pixels, rows from the top.
using BlockPixels = std::span<Color32, BlockSide * BlockSide>;

constexpr int BlocksAcross(int pixels) { return (pixels + BlockSide - 1) / BlockSide; }
/// Of one mipmap level.
constexpr std::size_t LevelBytes(int width, int height) {
  return static_cast<std::size_t>(BlocksAcross(width)) * BlocksAcross(height) * BlockBytes;
}

/// A colour of a block, as the GPU widens it to 8 bits a channel; opaque.
Color32 Widened(std::uint16_t packed);
/// The four steps of a block whose first colour is `first` and second `second`. Where `first` is
/// not the greater number, the third step is the mean and the fourth transparent black, which no
/// bake asks for.
void StepsOf(std::uint16_t first, std::uint16_t second, std::span<Color32, 4> steps);
void Decode(Block block, BlockPixels pixels);

}  // namespace peel::block_compression
