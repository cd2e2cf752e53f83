/*
 * Writes glyph tables as bytes in the older and the current layout, and checks that both parse and
 * that either one is refused when its last byte is missing.
 */
#include "engine/text/glyph_table.h"

#include <array>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/base/packed.h"

namespace peel {
namespace {

TEST(GlyphTable, ReadsTheFirstVersionAsUnkernedAndRefusesACutTable) {
  std::string first = "glyphs 1";
  packed::Append(first, U'A');
  // The first of the nine floats is the advance. Nothing follows the glyph, so every kerning must
  // read as 0.
  packed::Append(first, std::array<float, 9>{0.5f, 0, 0, 1, 1, 0, 0, 1, 1});
  const GlyphTable old = GlyphTable::Parse(first);
  EXPECT_EQ(old.Find(U'A').advance, 0.5f);
  EXPECT_EQ(old.Kerning(U'A', U'A'), 0);

  const std::string bytes =
      GlyphTable({{.code = U'A', .advance = 0.5f}}, {{U'A', U'A', -0.1f}}).Serialize();
  EXPECT_EQ(GlyphTable::Parse(bytes).Kerning(U'A', U'A'), -0.1f);
  EXPECT_THROW(GlyphTable::Parse(bytes.substr(0, bytes.size() - 1)), std::runtime_error);
  EXPECT_THROW(GlyphTable::Parse(first.substr(0, first.size() - 1)), std::runtime_error);
}

}  // namespace
}  // namespace peel
