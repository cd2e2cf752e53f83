/*
 * Reads and writes typed values as text through std::from_chars and fmt, which ignore the locale.
 * The TryParse specialisations share ParseNumber for int, int64_t and float, and answer nothing on
 * bad input rather than throw. Strings come back untrimmed.
 */
#include "core/util/parse.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace peel {
namespace {

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  text = TrimBlanks(text);
  // std::from_chars takes a minus but no plus. In "+-5" the plus stays, so that the text is
  // refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const char* end = text.data() + text.size();
  T value{};
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The whole text must be used up: "12px" stops early and is refused, as is an out-of-range
  // number.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

bool MatchesInAnyCase(std::string_view text, std::string_view lowerCaseWord) {
  // Lengths must match too, so "truer" is not "true".
  return std::ranges::equal(text, lowerCaseWord, [](char letter, char lower) {
    return letter == lower || letter == lower - 'a' + 'A';
  });
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view Blanks = " \t\n\v\f\r";
  const size_t first = text.find_first_not_of(Blanks);
  if (first == text.npos) return "";
  return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

template <>
std::optional<int> TryParse(std::string_view text) {
  return ParseNumber<int>(text);
}

template <>
std::optional<int64_t> TryParse(std::string_view text) {
  return ParseNumber<int64_t>(text);
}

template <>
std::optional<BigInteger> TryParse(std::string_view text) {
  return BigInteger::TryParse(text);
}

template <>
std::optional<float> TryParse(std::string_view text) {
  if (const auto value = ParseNumber<float>(text)) return value;
  // Saves written on a device with a decimal comma must still load.
  std::string withPoint(text);
  // "1,5" becomes "1.5", but "1,234.5" becomes "1.234.5" and is refused.
  std::ranges::replace(withPoint, ',', '.');
  return ParseNumber<float>(withPoint);
}

template <>
std::optional<bool> TryParse(std::string_view text) {
  text = TrimBlanks(text);
  if (MatchesInAnyCase(text, "true")) return true;
  if (MatchesInAnyCase(text, "false")) return false;
  return std::nullopt;
}

template <>
std::optional<std::string> TryParse(std::string_view text) {
  return std::string(text);
}

std::string FloatText(float value) {
  // These names are spelled out because fmt would write NAN and INF; ParseNumber reads them back.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return fmt::format("{:.7G}", value);
}

}  // namespace peel
