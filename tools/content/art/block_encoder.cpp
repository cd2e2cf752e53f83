#include "content/art/block_encoder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "engine/assets/block_compression.h"

namespace peel::content {
namespace {

using namespace block_compression;

constexpr int Pixels = BlockSide * BlockSide;

/// A block's colours, and how much each one's error counts.
struct Texels {
  std::array<Color32, Pixels> colors;
  std::array<int, Pixels> weights;

  /// A squared error of about one step of 8 bits in each channel of each pixel.
  long NearEnough() const {
    long total = 0;
    for (const int weight : weights) total += weight;
    return 3 * total;
  }
};

struct Rgb {
  float r = 0, g = 0, b = 0;

  Rgb operator+(Rgb o) const { return {r + o.r, g + o.g, b + o.b}; }
  Rgb operator-(Rgb o) const { return {r - o.r, g - o.g, b - o.b}; }
  Rgb operator*(float k) const { return {r * k, g * k, b * k}; }
  float Dot(Rgb o) const { return r * o.r + g * o.g + b * o.b; }
};

Rgb Of(Color32 c) {
  return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
}

std::uint16_t Packed(Rgb c) {
  const auto channel = [](float value, int most) {
    return static_cast<std::uint16_t>(std::clamp(std::lround(value / 255 * most), 0L, long{most}));
  };
  return static_cast<std::uint16_t>(channel(c.r, 31) << 11 | channel(c.g, 63) << 5 |
                                    channel(c.b, 31));
}

int Distance(Color32 a, Color32 b) {
  const int r = a.r - b.r, g = a.g - b.g, bl = a.b - b.b;
  return r * r + g * g + bl * bl;
}

struct Encoded {
  std::uint16_t first = 0, second = 0;
  std::array<std::uint8_t, Pixels> steps{};
  long error = std::numeric_limits<long>::max();
};

/// The nearest steps between two ends, the greater one first so that all four steps are colours.
Encoded Fit(const Texels& block, std::uint16_t a, std::uint16_t b) {
  Encoded encoded{.first = std::max(a, b), .second = std::min(a, b)};
  Color32 steps[4];
  StepsOf(encoded.first, encoded.second, steps);
  // Ends that are equal leave three steps, all the same colour, and a transparent one.
  const int choices = encoded.first == encoded.second ? 1 : 4;
  encoded.error = 0;
  for (int i = 0; i < Pixels; ++i) {
    int best = 0;
    for (int s = 1; s < choices; ++s) {
      if (Distance(block.colors[i], steps[s]) < Distance(block.colors[i], steps[best])) best = s;
    }
    encoded.steps[i] = static_cast<std::uint8_t>(best);
    encoded.error += block.weights[i] * Distance(block.colors[i], steps[best]);
  }
  return encoded;
}

/// The ends that fit the pixels best, by least squares, for the steps they were given.
Encoded Refit(const Texels& block, const Encoded& from) {
  constexpr float ShareOfFirst[4] = {1, 0, 2.0f / 3, 1.0f / 3};
  float aa = 0, ab = 0, bb = 0;
  Rgb ax, bx;
  for (int i = 0; i < Pixels; ++i) {
    const auto weight = static_cast<float>(block.weights[i]);
    const float a = ShareOfFirst[from.steps[i]];
    const float b = 1 - a;
    aa += weight * a * a;
    ab += weight * a * b;
    bb += weight * b * b;
    ax = ax + Of(block.colors[i]) * (weight * a);
    bx = bx + Of(block.colors[i]) * (weight * b);
  }
  const float determinant = aa * bb - ab * ab;
  if (std::abs(determinant) < 1e-6f) return from;
  const Rgb first = (ax * bb - bx * ab) * (1 / determinant);
  const Rgb second = (bx * aa - ax * ab) * (1 / determinant);
  const Encoded refitted = Fit(block, Packed(first), Packed(second));
  return refitted.error < from.error ? refitted : from;
}

/// Of each 8-bit value, the two ends of `bits` bits whose step at a third of the way, as the GPU
/// widens and mixes them, comes nearest to it: a flat colour is met between two 5:6:5 ones.
struct Ends {
  int near = 0, far = 0;
};
std::array<Ends, 256> EndsTable(int bits) {
  const auto widened = [bits](int value) {
    return bits == 5 ? value << 3 | value >> 2 : value << 2 | value >> 4;
  };
  std::array<Ends, 256> table;
  for (int target = 0; target < 256; ++target) {
    int best = 256;
    for (int near = 0; near < 1 << bits; ++near) {
      for (int far = 0; far < 1 << bits; ++far) {
        const int error = std::abs((2 * widened(near) + widened(far)) / 3 - target);
        if (error < best) best = error, table[target] = {near, far};
      }
    }
  }
  return table;
}

/// Every pixel of the block at one step, the colour nearest to their mean.
Encoded FitFlat(const Texels& block, Rgb mean) {
  static const std::array<Ends, 256> fives = EndsTable(5);
  static const std::array<Ends, 256> sixes = EndsTable(6);
  const auto at = [](float value) {
    return static_cast<int>(std::clamp(std::lround(value), 0L, 255L));
  };
  const Ends r = fives[at(mean.r)], g = sixes[at(mean.g)], b = fives[at(mean.b)];
  return Fit(block, static_cast<std::uint16_t>(r.near << 11 | g.near << 5 | b.near),
             static_cast<std::uint16_t>(r.far << 11 | g.far << 5 | b.far));
}

/// Tries each channel of each end a step up and down.
Encoded Nudge(const Texels& block, const Encoded& from) {
  Encoded best = from;
  constexpr std::uint16_t Ones[3] = {1 << 11, 1 << 5, 1};
  constexpr std::uint16_t Masks[3] = {0xF800, 0x07E0, 0x001F};
  for (int end = 0; end < 2; ++end) {
    for (int channel = 0; channel < 3; ++channel) {
      for (const int sign : {-1, 1}) {
        std::uint16_t ends[2] = {from.first, from.second};
        const int value = (ends[end] & Masks[channel]) + sign * Ones[channel];
        if (value < 0 || value > Masks[channel]) continue;
        ends[end] = static_cast<std::uint16_t>((ends[end] & ~Masks[channel]) | value);
        const Encoded tried = Fit(block, ends[0], ends[1]);
        if (tried.error < best.error) best = tried;
      }
    }
  }
  return best;
}

Encoded Encode(const Texels& block) {
  float total = 0;
  for (const int weight : block.weights) total += static_cast<float>(weight);
  Rgb mean;
  for (int p = 0; p < Pixels; ++p) {
    mean = mean + Of(block.colors[p]) * (static_cast<float>(block.weights[p]) / total);
  }
  float covariance[3][3] = {};
  for (int p = 0; p < Pixels; ++p) {
    const Rgb d = Of(block.colors[p]) - mean;
    const float v[3] = {d.r, d.g, d.b};
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j)
        covariance[i][j] += static_cast<float>(block.weights[p]) * v[i] * v[j];
    }
  }
  // The main axis of the colours, by power iteration.
  Rgb axis{1, 1, 1};
  for (int i = 0; i < 8; ++i) {
    const float v[3] = {axis.r, axis.g, axis.b};
    Rgb next;
    next.r = covariance[0][0] * v[0] + covariance[0][1] * v[1] + covariance[0][2] * v[2];
    next.g = covariance[1][0] * v[0] + covariance[1][1] * v[1] + covariance[1][2] * v[2];
    next.b = covariance[2][0] * v[0] + covariance[2][1] * v[1] + covariance[2][2] * v[2];
    const float length = std::sqrt(next.Dot(next));
    if (length < 1e-6f) break;
    axis = next * (1 / length);
  }
  float low = 0, high = 0;
  for (int p = 0; p < Pixels; ++p) {
    if (block.weights[p] == 0) continue;
    const float t = (Of(block.colors[p]) - mean).Dot(axis);
    low = std::min(low, t);
    high = std::max(high, t);
  }
  Encoded best = Fit(block, Packed(mean + axis * high), Packed(mean + axis * low));
  for (int i = 0; i < 2; ++i) best = Refit(block, best);
  if (const Encoded flat = FitFlat(block, mean); flat.error < best.error) best = flat;
  // Most blocks of a background are flat or nearly, and already as close as the steps allow.
  return best.error <= block.NearEnough() ? best : Nudge(block, best);
}

void AppendColors(std::string& blocks, const Encoded& encoded) {
  std::uint32_t steps = 0;
  for (int i = 0; i < Pixels; ++i) steps |= static_cast<std::uint32_t>(encoded.steps[i]) << 2 * i;
  const std::uint8_t bytes[BlockBytes] = {
      static_cast<std::uint8_t>(encoded.first),  static_cast<std::uint8_t>(encoded.first >> 8),
      static_cast<std::uint8_t>(encoded.second), static_cast<std::uint8_t>(encoded.second >> 8),
      static_cast<std::uint8_t>(steps),          static_cast<std::uint8_t>(steps >> 8),
      static_cast<std::uint8_t>(steps >> 16),    static_cast<std::uint8_t>(steps >> 24)};
  blocks.append(reinterpret_cast<const char*>(bytes), BlockBytes);
}

/// The nearest of an alpha block's steps for each pixel, and the squared error.
long FitAlpha(const std::array<std::uint8_t, Pixels>& alphas, std::uint8_t first,
              std::uint8_t second, std::uint64_t& indices) {
  std::uint8_t steps[8];
  AlphaStepsOf(first, second, steps);
  long error = 0;
  indices = 0;
  for (int i = 0; i < Pixels; ++i) {
    int best = 0;
    for (int s = 1; s < 8; ++s) {
      if (std::abs(alphas[i] - steps[s]) < std::abs(alphas[i] - steps[best])) best = s;
    }
    indices |= static_cast<std::uint64_t>(best) << 3 * i;
    error += (alphas[i] - steps[best]) * (alphas[i] - steps[best]);
  }
  return error;
}

/// Eight steps from the least to the most, or six between the least and most that are neither
/// transparent nor opaque, beside those two; both meet 0 and 255 exactly.
void AppendAlpha(std::string& blocks, const std::array<std::uint8_t, Pixels>& alphas) {
  const auto [least, most] = std::ranges::minmax(alphas);
  std::uint8_t innerLeast = 255, innerMost = 0;
  for (const std::uint8_t alpha : alphas) {
    if (alpha == 0 || alpha == 255) continue;
    innerLeast = std::min(innerLeast, alpha);
    innerMost = std::max(innerMost, alpha);
  }
  if (innerLeast > innerMost) innerLeast = innerMost = 0;
  std::uint64_t indices = 0, innerIndices = 0;
  // Equal ends would choose the six steps, which hold 0 and 255 too.
  const long error = FitAlpha(alphas, most, least, indices);
  const long innerError = FitAlpha(alphas, innerLeast, innerMost, innerIndices);
  const bool isInner = innerError < error;
  const std::uint8_t ends[2] = {isInner ? innerLeast : most, isInner ? innerMost : least};
  if (isInner) indices = innerIndices;
  blocks.append(reinterpret_cast<const char*>(ends), 2);
  for (int i = 0; i < 6; ++i) blocks += static_cast<char>(indices >> 8 * i);
}

}  // namespace

std::string EncodeBlocks(const Bitmap& opaque) {
  std::string blocks;
  blocks.reserve(LevelBytes(opaque.Width(), opaque.Height()));
  Texels block;
  block.weights.fill(1);
  for (int top = 0; top < opaque.Height(); top += BlockSide) {
    for (int left = 0; left < opaque.Width(); left += BlockSide) {
      // A part block at the picture's edge repeats its last pixels.
      for (int i = 0; i < Pixels; ++i) {
        const int x = std::min(left + i % BlockSide, opaque.Width() - 1);
        const int y = std::min(top + i / BlockSide, opaque.Height() - 1);
        block.colors[i] = opaque.At(x, y);
        if (block.colors[i].a != 255) {
          throw std::invalid_argument("The blocks hold only opaque pictures");
        }
      }
      AppendColors(blocks, Encode(block));
    }
  }
  return blocks;
}

std::string EncodeStraightBlocks(const Bitmap& straight) {
  std::string blocks;
  blocks.reserve(LevelBytes(straight.Width(), straight.Height(), Format::Straight));
  Texels block;
  std::array<std::uint8_t, Pixels> alphas;
  for (int top = 0; top < straight.Height(); top += BlockSide) {
    for (int left = 0; left < straight.Width(); left += BlockSide) {
      bool shows = false;
      for (int i = 0; i < Pixels; ++i) {
        const int x = std::min(left + i % BlockSide, straight.Width() - 1);
        const int y = std::min(top + i / BlockSide, straight.Height() - 1);
        block.colors[i] = straight.At(x, y);
        alphas[i] = block.colors[i].a;
        // A colour's error shows as much as the colour does, squared.
        block.weights[i] = (alphas[i] * alphas[i] + 128) >> 8;
        shows |= block.weights[i] > 0;
      }
      // A block that shows nothing still keeps the colour that filtering reaches into it from.
      if (!shows) block.weights.fill(1);
      AppendAlpha(blocks, alphas);
      AppendColors(blocks, Encode(block));
    }
  }
  return blocks;
}

}  // namespace peel::content
