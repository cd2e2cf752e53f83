/*
 * Stateless helpers for node layers, number and timer texts, Unix time and plain names.
 */
#include "core/framework/extensions.h"

#include <fmt/core.h>

#include "core/util/number_format.h"

namespace peel::Extensions {

void SetLayerRecursively(AnyNode node, Layer layer, std::optional<Layer> excludeLayer) {
  // A node on the excluded layer keeps it, but its children are still visited. An empty exclusion
  // equals no layer.
  if (node->GetLayer() != excludeLayer) node->SetLayer(layer);
  for (const auto& child : node->Children()) SetLayerRecursively(*child, layer, excludeLayer);
}

std::string Format(const BigInteger& value) { return Utils::FormatRoundedNumber(value); }

std::string Format(double value) { return Format(TruncateToInt<std::int64_t>(std::round(value))); }

std::string ToTimer(std::int64_t seconds) {
  const TimeSpan span = TimeSpan::FromSeconds(static_cast<double>(seconds));
  // 90061 seconds give "1d 1h 1m", while 3661 give "1h 1m 1s": seconds are dropped from a day
  // upwards.
  if (span.Days() >= 1)
    return fmt::format("{}d {}h {}m", span.Days(), span.Hours(), span.Minutes());
  return fmt::format("{}h {}m {}s", span.Hours(), span.Minutes(), span.Seconds());
}

std::int64_t UnixSeconds(DateTime time) {
  return RoundToInt<std::int64_t>((time - DateTime::UnixEpoch()).TotalSeconds());
}

std::string RemoveSpecialCharacters(std::string_view text) {
  std::string kept;
  for (const char c : text) {
    const bool isPlain =
        (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.';
    // "Level 1-a!" becomes "Level_1a": a space turns into an underscore and other characters
    // vanish.
    if (isPlain) kept += c;
    if (c == ' ') kept += '_';
  }
  return kept;
}

}  // namespace peel::Extensions
