/*
 * Turns UTF-8 text into styled characters, obeying tags on the way. ParseMarkup offers each
 * position to the reader as a tag, and takes one code point when the reader declines. The reader
 * keeps one stack of open values for each kind of tag and stamps the current values on every
 * character it appends. A refused tag consumes nothing, which is how it comes to be shown as
 * written.
 */
#include "engine/text/markup.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/text/utf8.h"

namespace peel {
namespace {

/// Keeps a mistyped tag from producing geometry of absurd size.
constexpr float LargestLength = 10000;

constexpr std::array<std::pair<std::string_view, std::string_view>, 7> NamedColors{{
    {"red", "#FF0000"},
    {"green", "#00FF00"},
    {"blue", "#0000FF"},
    {"yellow", "#FFFF00"},
    {"orange", "#FF8000"},
    {"white", "#FFFFFF"},
    {"black", "#000000"},
}};

bool TakeSuffix(std::string_view& text, std::string_view suffix) {
  if (!text.ends_with(suffix)) return false;
  text.remove_suffix(suffix.size());
  return true;
}

// Succeeds only if the number takes up the whole text: "12x", an empty value and a leading space
// or plus sign all give nullopt.
template <typename T, typename... Base>
std::optional<T> ParseWhole(std::string_view text, Base... base) {
  T value{};
  const char* const last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value, base...);
  return error == std::errc() && end == last ? std::optional(value) : std::nullopt;
}

// A name is first swapped for its hex form, so both spellings take the same path. Names are
// case-sensitive.
std::optional<Color> ParseColor(std::string_view text) {
  for (const auto& [name, hex] : NamedColors) {
    if (text == name) text = hex;
  }
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  const auto digits = ParseWhole<std::uint32_t>(text.substr(1), 16);
  if (!digits) return std::nullopt;
  // Six digits get an opaque alpha appended: #FF8000 becomes 0xFF8000FF, which gives red 1, green
  // 128 / 255, blue 0 and alpha 1.
  const std::uint32_t rgba = text.size() == 7 ? *digits << 8 | 0xFF : *digits;
  const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::optional<float> ParseLength(std::string_view text) {
  TakeSuffix(text, "px");
  const auto length = ParseWhole<float>(text);
  // from_chars also reads "inf" and "nan"; both fail this comparison and are refused.
  return length && std::abs(*length) <= LargestLength ? length : std::nullopt;
}

std::optional<TagSize> ParseSize(std::string_view text) {
  const bool isShare = TakeSuffix(text, "%");
  const auto number = ParseLength(text);
  if (!number || *number <= 0) return std::nullopt;
  // In a text of size 20, "80%" is a share of 0.8 and resolves to 16, while "40" is a plain length
  // and stays 40.
  return isShare ? TagSize{*number / 100, 0} : TagSize{0, *number};
}

/// The values of the open tags of one kind. It has a fixed depth, so that parsing allocates
/// nothing.
template <typename T>
class OpenTags {
 public:
  // Slot 0 holds the default value and is never written, so it applies whenever no tag is open.
  T Current() const { return values[depth]; }

  template <typename Value>
  bool Open(const std::optional<Value>& value) {
    if (!value) return false;
    // Seven nested tags fit above the default. An eighth overwrites the seventh's value, and the
    // next closing tag then returns to the sixth's.
    if (depth + 1 < values.size()) ++depth;
    values[depth] = *value;
    return true;
  }

  // Reports success even with nothing open, so a stray closing tag is removed rather than shown.
  bool Close() {
    if (depth > 0) --depth;
    return true;
  }

 private:
  std::array<T, 8> values{};
  std::size_t depth = 0;
};

/// Follows the tags through a text and appends its characters.
class MarkupReader {
 public:
  explicit MarkupReader(std::vector<StyledCharacter>& output) : characters(output) {}

  /// Obeys and removes the tag that `text` starts with, when it starts with one.
  bool TakeTag(std::string_view& text) {
    if (!text.starts_with('<')) return false;
    // Stops at a second '<' as well, so in "a < b <br>" the first bracket is shown and the later
    // tag still works.
    const std::size_t end = text.find_first_of("<>", 1);
    if (end == std::string_view::npos || text[end] != '>') return false;
    if (!Obey(text.substr(1, end - 1))) return false;
    text.remove_prefix(end + 1);
    return true;
  }

  bool Append(char32_t code, int sprite = -1) {
    characters.push_back({code, sprite, colors.Current(), sizes.Current(), rises.Current()});
    return true;
  }

 private:
  bool Obey(std::string_view tag) {
    // Lets "br/" and "sprite=0/" pass as their plain forms. Closing tags carry their slash in
    // front and keep it.
    TakeSuffix(tag, "/");
    if (tag == "br") return Append(U'\n');
    if (tag == "/color") return colors.Close();
    if (tag == "/size") return sizes.Close();
    if (tag == "/voffset") return rises.Close();

    const std::size_t equals = tag.find('=');
    if (equals == std::string_view::npos) return false;
    const std::string_view name = tag.substr(0, equals);
    const std::string_view value = tag.substr(equals + 1);
    if (name == "color") return colors.Open(ParseColor(value));
    if (name == "size") return sizes.Open(ParseSize(value));
    if (name == "voffset") return rises.Open(ParseLength(value));
    const int sprite = name == "sprite" ? ParseWhole<int>(value).value_or(-1) : -1;
    // An unknown name, a malformed number and a negative index all arrive here as a negative
    // value, and the tag is refused.
    return sprite >= 0 && Append(0, sprite);
  }

  std::vector<StyledCharacter>& characters;
  OpenTags<std::optional<Color>> colors;
  OpenTags<TagSize> sizes;
  OpenTags<float> rises;
};

}  // namespace

void ParseMarkup(std::string_view text, bool readTags, std::vector<StyledCharacter>& characters) {
  // Clearing keeps the capacity, which lets a caller that reserved room parse again without
  // allocating.
  characters.clear();
  MarkupReader reader(characters);
  while (!text.empty()) {
    if (readTags && reader.TakeTag(text)) continue;
    const char32_t code = TakeCodePoint(text);
    // Dropping the carriage return makes a Windows line end count as one line break.
    if (code != U'\r') reader.Append(code == U'\t' ? U' ' : code);
  }
}

}  // namespace peel
