/*
 * Unpacks single compressed blocks into pixels on the CPU. Each block is handled in two stages:
 * its two ends are expanded into a small table of steps, and then each pixel's index picks an
 * entry from that table. Decode does this for colour, and DecodeStraight runs Decode on the second
 * half of its block before laying the alpha of the first half over the result.
 */
#include "engine/assets/block_compression.h"

namespace peel::block_compression {

// Repeats each channel's top bits in the freed low bits, so that the full range is reached: red 31
// gives 248 | 7 = 255, and 16 gives 128 | 4 = 132.
Color32 Widened(std::uint16_t packed) {
  const int red = packed >> 11;
  const int green = (packed >> 5) & 0x3F;
  const int blue = packed & 0x1F;
  return {static_cast<std::uint8_t>(red << 3 | red >> 2),
          static_cast<std::uint8_t>(green << 2 | green >> 4),
          static_cast<std::uint8_t>(blue << 3 | blue >> 2), 255};
}

void StepsOf(std::uint16_t first, std::uint16_t second, std::span<Color32, 4> steps) {
  const Color32 a = Widened(first);
  const Color32 b = Widened(second);
  const auto between = [&](int ofA, int ofB, int parts) {
    const auto mix = [&](std::uint8_t x, std::uint8_t y) {
      return static_cast<std::uint8_t>((ofA * x + ofB * y) / parts);
    };
    return Color32{mix(a.r, b.r), mix(a.g, b.g), mix(a.b, b.b), 255};
  };
  steps[0] = a;
  steps[1] = b;
  if (first > second) {
    steps[2] = between(2, 1, 3);
    steps[3] = between(1, 2, 3);
  } else {
    steps[2] = between(1, 1, 2);
    steps[3] = {0, 0, 0, 0};
  }
}

void Decode(Block block, BlockPixels pixels) {
  const auto first = static_cast<std::uint16_t>(block[0] | block[1] << 8);
  const auto second = static_cast<std::uint16_t>(block[2] | block[3] << 8);
  Color32 steps[4];
  StepsOf(first, second, steps);
  // The last byte is cast before its shift, since as an int it could reach the sign bit.
  const std::uint32_t indices = static_cast<std::uint32_t>(block[4]) | block[5] << 8 |
                                block[6] << 16 | static_cast<std::uint32_t>(block[7]) << 24;
  for (int i = 0; i < BlockSide * BlockSide; ++i) pixels[i] = steps[(indices >> (2 * i)) & 3];
}

void AlphaStepsOf(std::uint8_t first, std::uint8_t second, std::span<std::uint8_t, 8> steps) {
  steps[0] = first;
  steps[1] = second;
  const int parts = first > second ? 7 : 5;
  // Fills steps 2 to 7 with seven parts, or 2 to 5 with five; half of `parts` is added to round to
  // the nearest. Ends 255 and 0 make step 2 (6 * 255 + 3) / 7 = 219.
  for (int i = 1; i < parts; ++i) {
    steps[i + 1] =
        static_cast<std::uint8_t>(((parts - i) * first + i * second + parts / 2) / parts);
  }
  if (parts == 5) {
    steps[6] = 0;
    steps[7] = 255;
  }
}

void DecodeStraight(std::span<const std::uint8_t, 2 * BlockBytes> block, BlockPixels pixels) {
  Decode(block.subspan<BlockBytes>(), pixels);
  std::uint8_t steps[8];
  AlphaStepsOf(block[0], block[1], steps);
  std::uint64_t indices = 0;
  for (int i = 0; i < 6; ++i) indices |= static_cast<std::uint64_t>(block[2 + i]) << 8 * i;
  // Replaces every alpha that Decode wrote, so it has to come after it.
  for (int i = 0; i < BlockSide * BlockSide; ++i) pixels[i].a = steps[(indices >> (3 * i)) & 7];
}

}  // namespace peel::block_compression
