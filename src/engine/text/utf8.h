#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace peel {

/// What a malformed byte reads as.
inline constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Removes the first character from `text`, which must not be empty, and returns it.
char32_t TakeCodePoint(std::string_view& text);

void AppendCodePoint(std::string& text, char32_t code);

/// The number of characters, not bytes.
std::size_t CountCodePoints(std::string_view text);

/// The first `count` characters, or all of them when there are fewer.
std::string_view FirstCodePoints(std::string_view text, std::size_t count);

}  // namespace peel
