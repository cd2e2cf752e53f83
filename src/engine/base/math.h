#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace peel {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

inline constexpr float Pi = 3.14159265358979323846f;

constexpr float Radians(float degrees) { return degrees * (Pi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / Pi); }

/// Keeps a value within bounds. Unlike std::clamp it accepts crossed bounds, testing `low` first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// Blends from `a` to `b`, and carries on beyond them when `t` leaves 0..1.
template <class T>
constexpr T LerpUnclamped(const T& a, const T& b, float t) {
  return a + (b - a) * t;
}

/// Blends from `a` to `b`, holding at either end.
template <class T>
constexpr T Lerp(const T& a, const T& b, float t) {
  return LerpUnclamped(a, b, Clamp01(t));
}

/// Where `value` lies between `a` and `b`, in 0..1; 0 when the two are equal.
constexpr float InverseLerp(float a, float b, float value) {
  return a == b ? 0 : Clamp01((value - a) / (b - a));
}

/// Equal but for the last few bits of precision.
inline bool Approximately(float a, float b) {
  constexpr float Tiny = 8 * std::numeric_limits<float>::denorm_min();
  return std::abs(a - b) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Tiny);
}

constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
constexpr float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float Length(Vec2 v) { return std::sqrt(Dot(v, v)); }
inline float Distance(Vec2 a, Vec2 b) { return Length(b - a); }
constexpr Vec2 Min(Vec2 a, Vec2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
constexpr Vec2 Max(Vec2 a, Vec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

/// The direction of `v`, or zero when it is too short to have one.
inline Vec2 Normalized(Vec2 v) {
  const float length = Length(v);
  return length > 1e-5f ? v / length : Vec2(0);
}

/// One step towards `target`, landing exactly on it when it is within reach.
inline float MoveTowards(float from, float target, float step) {
  return std::abs(target - from) <= step ? target : from + (target > from ? step : -step);
}
inline Vec2 MoveTowards(Vec2 from, Vec2 target, float step) {
  const float distance = Distance(from, target);
  return distance <= step || distance == 0 ? target : from + (target - from) * (step / distance);
}

/// Drops the fraction. Defined for every input: out-of-range values saturate and NaN gives 0.
template <std::signed_integral Int = int>
constexpr Int TruncateToInt(double value) {
  using Limits = std::numeric_limits<Int>;
  if (value != value) return 0;
  if (value <= static_cast<double>(Limits::min())) return Limits::min();
  if (value >= static_cast<double>(Limits::max())) return Limits::max();
  return static_cast<Int>(value);
}
template <std::signed_integral Int = int>
Int FloorToInt(double value) {
  return TruncateToInt<Int>(std::floor(value));
}
template <std::signed_integral Int = int>
Int CeilToInt(double value) {
  return TruncateToInt<Int>(std::ceil(value));
}
/// Rounds to the nearest integer, halves to the even neighbour.
template <std::signed_integral Int = int>
Int RoundToInt(double value) {
  return TruncateToInt<Int>(std::nearbyint(value));
}

/// Integer arithmetic that stops at the type's limits where it would overflow.
template <std::signed_integral Int>
constexpr Int SaturatingAdd(Int a, std::type_identity_t<Int> b) {
  Int sum{};
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}
template <std::signed_integral Int>
constexpr Int SaturatingSubtract(Int a, std::type_identity_t<Int> b) {
  Int difference{};
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}
template <std::signed_integral Int>
constexpr Int SaturatingMultiply(Int a, std::type_identity_t<Int> b) {
  Int product{};
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) == (b < 0) ? std::numeric_limits<Int>::max() : std::numeric_limits<Int>::min();
}

/// Narrows to 32 bits, stopping at the limits.
constexpr int SaturateToInt(int64_t value) {
  return static_cast<int>(
      Clamp(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace peel
