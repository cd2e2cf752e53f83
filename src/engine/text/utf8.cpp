/*
 * Converts between UTF-8 bytes and code points. Counting and taking a prefix both step through the
 * text with the same decoder, so they agree on what one character is even in malformed input,
 * where each replacement counts as one.
 */
#include "engine/text/utf8.h"

#include <array>
#include <bit>

namespace peel {

char32_t TakeCodePoint(std::string_view& text) {
  // The smallest value that needs 2, 3 and 4 bytes; a longer form of a small one is malformed.
  static constexpr std::array<char32_t, 3> Smallest{0x80, 0x800, 0x10000};

  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading one bits give the length: 0xC3 is 11000011, so two bytes. A single one bit marks a
  // continuation byte, which cannot lead.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return ReplacementCharacter;

  char32_t code = lead & (0x7FU >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte stays in the text and is read as the next lead: E2 41 gives a
    // replacement, then "A".
    if (text.empty() || (text.front() & 0xC0) != 0x80) return ReplacementCharacter;
    code = code << 6 | static_cast<char32_t>(text.front() & 0x3F);
    text.remove_prefix(1);
  }
  const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
  const bool isOverlong = code < Smallest[static_cast<std::size_t>(length - 2)];
  return isSurrogate || isOverlong || code > 0x10FFFF ? ReplacementCharacter : code;
}

void AppendCodePoint(std::string& text, char32_t code) {
  static constexpr std::array<char32_t, 4> LeadMarks{0x00, 0xC0, 0xE0, 0xF0};
  const std::size_t tail = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
  text += static_cast<char>(LeadMarks[tail] | code >> 6 * tail);
  for (std::size_t i = tail; i-- > 0;) text += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
}

std::size_t CountCodePoints(std::string_view text) {
  std::size_t count = 0;
  for (; !text.empty(); ++count) TakeCodePoint(text);
  return count;
}

std::string_view FirstCodePoints(std::string_view text, std::size_t count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) TakeCodePoint(rest);
  return text.substr(0, text.size() - rest.size());
}

}  // namespace peel
