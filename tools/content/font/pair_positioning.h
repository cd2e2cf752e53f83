#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace peel::content {

/// How much nearer (negative) or farther the font sets a glyph's next one, in the font's units.
struct GlyphPairAdjustment {
  unsigned first = 0;
  unsigned second = 0;
  int adjustment = 0;
};

/// Reads the kerning of a font's glyph positioning table ("GPOS"): the pair adjustments of the
/// lookups that its "kern" features name, between any two of `glyphs`. A lookup gives a pair the
/// value of its first subtable that has it, and the lookups add up. Pairs that come to nothing are
/// left out. Throws ContentError when the table is cut short.
std::vector<GlyphPairAdjustment> ReadPairKerning(std::string_view table,
                                                 std::span<const unsigned> glyphs);

}  // namespace peel::content
