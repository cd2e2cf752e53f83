#pragma once

#include <cmath>
#include <optional>

#include "core/util/big_integer.h"
#include "engine/base/color.h"
#include "engine/base/math.h"

namespace peel {

/// Unlike the engine's own rounding, which takes halves to the even neighbour, these take halves
/// up: 2.5 gives 3 and -2.5 gives -2. Rewards and prices rely on that.
namespace MathUtils {

/// Carries a value from one range into another, holding at the ends; `bMin` for an empty range.
constexpr float Map(float aValue, float aMin, float aMax, float bMin, float bMax) {
  return Lerp(bMin, bMax, InverseLerp(aMin, aMax, aValue));
}

inline double RoundHalfUp(double value) {
  const double floor = std::floor(value);
  return value - floor >= 0.5 ? floor + 1 : floor;
}

inline int RoundToInt(float value) { return TruncateToInt(RoundHalfUp(value)); }
inline BigInteger RoundToBigInteger(double value) {
  return BigInteger::FromDouble(RoundHalfUp(value));
}
inline int CeilToInt(float value) { return peel::CeilToInt(value); }

/// Rounds to steps of 1 / (10 x `decimalPoint`): tenths for 1, twentieths for 2.
inline float Round(float value, int decimalPoint) {
  const float steps = static_cast<float>(decimalPoint) * 10;
  return static_cast<float>(RoundHalfUp(value * steps)) / steps;
}

}  // namespace MathUtils

namespace VectorUtils {

/// The components to replace: `With(position, {.y = 0})`.
struct Changes {
  std::optional<float> x{}, y{}, z{};
};

constexpr Vec2 With(Vec2 original, Changes changes) {
  return {changes.x.value_or(original.x), changes.y.value_or(original.y)};
}
constexpr Vec3 With(Vec3 original, Changes changes) {
  return {With(Vec2(original), changes), changes.z.value_or(original.z)};
}

constexpr Vec3 Flat(Vec3 vector) { return With(vector, {.y = 0}); }

/// The unit vector towards `target`, or zero when the two all but coincide.
inline Vec3 DirectionTo(Vec3 original, Vec3 target) {
  const Vec3 offset = target - original;
  const float length = std::hypot(offset.x, offset.y, offset.z);
  return length > 1e-5f ? offset / length : Vec3(0);
}

}  // namespace VectorUtils

namespace ColorExtention {

/// The channels to replace: `With(color, {.a = 0.5f})`.
template <class Channel>
struct Changes {
  std::optional<Channel> r{}, g{}, b{}, a{};
};

/// For a Color or a Color32.
template <class AnyColor>
constexpr AnyColor With(AnyColor original, Changes<decltype(AnyColor::r)> changes) {
  return {changes.r.value_or(original.r), changes.g.value_or(original.g),
          changes.b.value_or(original.b), changes.a.value_or(original.a)};
}

}  // namespace ColorExtention

}  // namespace peel
