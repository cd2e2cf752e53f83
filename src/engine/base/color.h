#pragma once

#include <cstdint>

namespace peel {

/// A colour with straight (not premultiplied) alpha; each channel runs from 0 to 1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>(rgb >> shift & 0xFF) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr bool operator==(const Color&) const = default;
};

/// A colour of four bytes, as pixels and vertices hold it.
struct Color32 {
  uint8_t r = 0, g = 0, b = 0, a = 0;

  constexpr bool operator==(const Color32&) const = default;
};

/// Rounds to the nearest byte; what lies outside 0..255 is held at the ends.
constexpr uint8_t ToByte(float value) {
  return value > 0 ? static_cast<uint8_t>(value < 255 ? value + 0.5f : 255) : 0;
}

constexpr Color32 ToColor32(Color color) {
  return {ToByte(color.r * 255), ToByte(color.g * 255), ToByte(color.b * 255),
          ToByte(color.a * 255)};
}

}  // namespace peel
