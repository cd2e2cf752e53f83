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

/// Two characters that the font sets nearer together (negative) or farther apart than their
/// advances alone would.
struct KerningPair {
  char32_t first = 0;
  char32_t second = 0;
  /// Added to the first one's advance, in ems.
  float adjustment = 0;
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
  explicit GlyphTable(std::vector<Glyph> glyphs, std::vector<KerningPair> pairs = {});

  /// The character's glyph, or the replacement character's when the font has none.
  const Glyph& Find(char32_t code) const;
  /// What goes between the two characters besides the first one's advance, in ems: 0 for a pair
  /// that the font does not kern.
  float Kerning(char32_t first, char32_t second) const;

  /// The table as the content tool stores it.
  std::string Serialize() const;
  /// Reads what `Serialize` wrote, or a table of the first version, which had no kerning. Throws
  /// when the bytes are anything else.
  static GlyphTable Parse(std::string_view bytes);

 private:
  std::vector<Glyph> glyphs;
  /// By the first character, then the second.
  std::vector<KerningPair> pairs;
};

}  // namespace peel
