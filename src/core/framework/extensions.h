#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/util/big_integer.h"
#include "engine/base/date_time.h"
#include "engine/scene/node.h"

/// Small conversions that belong to no class.
namespace peel::Extensions {

inline Vec2 ToVector2(Vec3 v) { return {v.x, v.y}; }
inline Vec3 ToVector3(Vec2 v) { return {v, 0}; }

template <int Count>
bool IsNan(const glm::vec<Count, float>& v) {
  return v != v;
}

/// Puts a node and all below it on `layer`, except those that are on `excludeLayer`.
void SetLayerRecursively(AnyNode node, Layer layer, std::optional<Layer> excludeLayer = {});

/// The digits in groups of three, without decimals: "1,234,567". Halves round away from zero.
std::string Format(const BigInteger& value);
std::string Format(double value);
template <std::integral Int>
std::string Format(Int value) {
  return Format(BigInteger(static_cast<std::int64_t>(value)));
}

/// "1d 1h 1m" from one day on, "1h 2m 5s" below.
std::string ToTimer(std::int64_t seconds);

/// Seconds since 1970, rounded to the nearest; halves go to the even neighbour.
std::int64_t UnixSeconds(DateTime time);

/// Blanks become "_"; of the rest only ASCII letters, digits and "." are kept.
std::string RemoveSpecialCharacters(std::string_view text);

}  // namespace peel::Extensions
