#include <gmock/gmock.h>

#include "content/font/font_job.h"
#include "engine/text/glyph_table.h"
#include "support/test_paths.h"

namespace peel::content {
namespace {

TEST(FontTest, TheTableKeepsTheKerningOfEachSourceAmongItsOwnCharacters) {
  const TemporaryFolder folder;
  Oven oven(folder.Path());
  AddFontJob(oven, SourcePath("content"));
  ASSERT_THAT(oven.Bake().errors, testing::IsEmpty());
  const GlyphTable font = GlyphTable::Parse(ReadFile(folder.Path(GlyphTable::File)));

  // In ems, as the typeface's positioning table sets them.
  const std::pair<std::u32string_view, float> cases[] = {
      {U"AV", -0.15f},
      // Two lookups have it, and they add up.
      {U"ÀV", -0.3f},
      // A lookup's own pair comes before its classes, which would say -0.01.
      {U"ym", -0.016f},
      // Both from the fallback.
      {U"ĹŤ", -0.1655f},
      {U"HH", 0},
      // From two sources.
      {U"AŤ", 0},
      // The fallback kerns no Greek.
      {U"ΤΑ", 0},
  };
  for (const auto& [pair, adjustment] : cases) {
    EXPECT_NEAR(font.Kerning(pair[0], pair[1]), adjustment, 1e-3)
        << static_cast<unsigned>(pair[0]) << " " << static_cast<unsigned>(pair[1]);
  }
}

}  // namespace
}  // namespace peel::content
