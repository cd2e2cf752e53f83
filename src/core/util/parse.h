#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/util/big_integer.h"

// Reads and writes the values that saves and remote variables keep as text. The machine's locale
// plays no part.
namespace peel {

/// A text that is not a value of the type asked for.
class ParseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string_view TrimBlanks(std::string_view text);

/// The value, or nothing when the text is malformed or out of range. Blanks may surround it, a
/// number may have a sign, a float may use "," as its point, and a bool may have any case.
template <class T>
std::optional<T> TryParse(std::string_view text) = delete;
template <>
std::optional<int> TryParse(std::string_view text);
template <>
std::optional<int64_t> TryParse(std::string_view text);
template <>
std::optional<BigInteger> TryParse(std::string_view text);
template <>
std::optional<float> TryParse(std::string_view text);
template <>
std::optional<bool> TryParse(std::string_view text);
template <>
std::optional<std::string> TryParse(std::string_view text);

/// As TryParse, but throws a ParseError that names `source`, the key that the text came from.
template <class T>
T Parse(std::string_view text, std::string_view source) {
  if (std::optional<T> value = TryParse<T>(text)) return std::move(*value);
  throw ParseError(std::string(source) + " holds a value of the wrong kind");
}

/// At most seven significant digits: "0.5", "1E-05".
std::string FloatText(float value);

}  // namespace peel
