#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/rect.h"
#include "engine/text/glyph_table.h"
#include "engine/text/markup.h"

namespace peel {

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// How a text is set in its box.
struct TextFormat {
  float fontSize = 48;
  /// When positive, a text that does not fit shrinks, down to this size.
  float minFontSize = 0;
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  bool wrap = true;
  /// Cuts a line that is still too wide, and ends it with "…".
  bool ellipsis = false;

  bool operator==(const TextFormat&) const = default;
};

/// One visible character or inline picture, in place.
struct GlyphQuad {
  /// Bottom left, top left, top right, bottom right.
  std::array<Vec2, 4> corners{};
  float baseline = 0;
  /// The character's glyph; null for an inline picture.
  const Glyph* glyph = nullptr;
  int sprite = -1;
  /// The colour that a tag gives it in place of the text's own.
  std::optional<Color> color{};
  /// For effects that reveal a text character by character.
  float alpha = 1;
};

/// A text set in its box.
struct TextLayout {
  std::vector<GlyphQuad> quads;
  /// The block of lines.
  Rect bounds;
  /// Where a next character would go, on the last baseline.
  Vec2 end{0};
  /// The size in use, after any shrinking.
  float fontSize = 0;
  int lineCount = 0;
  bool overflows = false;
};

/// The size of the block of lines at the full font size, when lines may be `width` wide.
Vec2 MeasureText(std::span<const StyledCharacter> text, const GlyphTable& font,
                 const TextFormat& format, float width);

/// Sets the text in its box, reusing the storage of `layout`.
void LayOutText(std::span<const StyledCharacter> text, const GlyphTable& font,
                const TextFormat& format, const Rect& box, TextLayout& layout);

}  // namespace peel
