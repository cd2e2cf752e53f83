#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

namespace peel {

/// A font size as a tag gives it: a share of the text's own size plus a length.
struct TagSize {
  float share = 1;
  float units = 0;

  float Resolve(float fontSize) const { return share * fontSize + units; }
};

/// One character, or one inline picture, with what the tags around it ask for.
struct StyledCharacter {
  char32_t code = 0;
  /// The index of an inline picture, or -1 for a character.
  int sprite = -1;
  std::optional<Color> color{};
  TagSize size{};
  /// How far it is raised above the baseline.
  float rise = 0;
};

/// Replaces `characters` with those of the UTF-8 `text`.
///
/// With `readTags`, these are obeyed: `<color=#RRGGBB[AA]>` or a colour's name, `<size=40>` or
/// `<size=80%>`, `<voffset=4px>`, their closing tags, `<br>` and `<sprite=0/>`. A tag that is never
/// closed holds to the end; anything else in angle brackets is shown as it stands.
void ParseMarkup(std::string_view text, bool readTags, std::vector<StyledCharacter>& characters);

}  // namespace peel
