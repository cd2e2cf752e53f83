#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace peel {

/// One character of the font. Lengths are in ems, from the pen on the baseline, y up.
struct Glyph {
  char32_t code = 0;
  float advance = 0;
  /// The quad to draw, which takes in the margin of the distance field; empty for a blank.
  Vec2 min{0};
  Vec2 max{0};
  /// Where those two corners lie in the font's texture.
  Vec2 uvMin{0};
  Vec2 uvMax{0};
};

/// The measures of the baked font: all that laying out a text needs.
class GlyphTable {
 public:
  /// A line's extent about its baseline, in ems. They centre capitals and digits in the line.
  static constexpr float Ascent = 0.95f;
  static constexpr float Descent = 0.25f;
  /// How far the distance field reaches each side of a glyph's edge, in ems.
  static constexpr float Spread = 0.1875f;

  /// The baked files: this table, and the distance field as rows of `FieldWidth` bytes.
  static constexpr const char* File = "font/glyphs.bin";
  static constexpr const char* FieldFile = "font/field.bin";
  static constexpr int FieldWidth = 2048;

  GlyphTable() = default;
  explicit GlyphTable(std::vector<Glyph> glyphs);

  /// The character's glyph, or the replacement character's when the font has none.
  const Glyph& Find(char32_t code) const;

  /// The table as the content tool stores it.
  std::string Serialize() const;
  /// Reads what `Serialize` wrote. Throws when the bytes are anything else.
  static GlyphTable Parse(std::string_view bytes);

 private:
  std::vector<Glyph> glyphs;
};

}  // namespace peel
