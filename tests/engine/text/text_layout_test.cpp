/*
 * Lays out short texts and checks line breaks, tags, alignment, shrinking and kerning. Set parses
 * the markup and lays out the result with a table whose characters are all one em wide, so at size
 * 10 a box of 50 holds five characters. Shown turns the quads back into a string, which lets a
 * test state the expected lines as text.
 */
#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include "engine/text/utf8.h"

namespace peel {
namespace {

/// Every printable character is one em wide.
const GlyphTable& Monospace() {
  static const GlyphTable table = [] {
    // The blank has an advance but no shape. It gets no quad, which is why blanks are absent from
    // what Shown returns.
    std::vector<Glyph> glyphs{{.code = U' ', .advance = 1}};
    const auto add = [&](char32_t code) { glyphs.push_back({code, 1, {0, 0}, {1, 1}}); };
    for (char32_t code = U'!'; code <= U'~'; ++code) add(code);
    add(U'…');
    add(ReplacementCharacter);
    return GlyphTable::Parse(GlyphTable(glyphs).Serialize());
  }();
  return table;
}

TextLayout Set(std::string_view text, Vec2 box, TextFormat format = {.fontSize = 10},
               bool readTags = true) {
  std::vector<StyledCharacter> characters;
  ParseMarkup(text, readTags, characters);
  TextLayout layout;
  LayOutText(characters, Monospace(), format, {{0, 0}, box}, layout);
  return layout;
}

/// What shows: "|" where a line ends, "@" for a picture, "~" for an ellipsis, "?" for the unknown.
std::string Shown(const TextLayout& layout) {
  std::string shown;
  for (const GlyphQuad& quad : layout.quads) {
    // Baselines fall from line to line, so a lower one than the quad before means a new line. Text
    // raised by a voffset tag would look like a line end too, when the next character drops back.
    // The step back is valid because something has been shown already.
    if (!shown.empty() && quad.baseline < (&quad)[-1].baseline) shown += '|';
    const char32_t code = quad.glyph ? quad.glyph->code : U'@';
    shown += code == U'…' ? '~' : code == ReplacementCharacter ? '?' : static_cast<char>(code);
  }
  return shown;
}

TEST(TextLayout, BreaksLinesAndShowsWhatIsNoTag) {
  // Blanks past the edge open no line of their own. A word too long for a line first moves to a
  // new one and is split there: "a", "bcdef", "gh". A tag with an unusable value stays as text, a
  // stray closing tag vanishes, and broken UTF-8 turns into replacement characters instead of
  // ending the text.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"ab cd ef", "abcd|ef"},
      {"abcde   f", "abcde|f"},
      {"a bcdefgh", "a|bcdef|gh"},
      {"a\r\nb<br>c", "a|b|c"},
      {"9<sprite=0/>", "9@"},
      {"a<3", "a<3"},
      {"<<br>>", "<|>"},
      {"<size=nan>", "<size|=nan>"},
      {"</color>a", "a"},
      {"a\xE2\x82z\xFF\xC0\x80", "a?z??"},
      {"漢", "?"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(Shown(Set(text, {50, 100})), shown) << text;
  EXPECT_EQ(Shown(Set("<br>", {50, 100}, {.fontSize = 10}, false)), "<br>");
}

TEST(TextLayout, TagsNestAndHoldToTheEndWhenUnclosed) {
  const auto quads =
      Set("<color=red>a<color=#00FF0080>b</color>c</color><voffset=3px>d</voffset><size=50%>ef",
          {100, 100})
          .quads;
  ASSERT_EQ(quads.size(), 6U);
  EXPECT_EQ(quads[0].color, (Color{1, 0, 0, 1}));
  EXPECT_EQ(quads[1].color, (Color{0, 1, 0, 128 / 255.0f}));
  EXPECT_EQ(quads[2].color, quads[0].color);
  EXPECT_FALSE(quads[3].color);
  EXPECT_FLOAT_EQ(quads[3].baseline, quads[4].baseline + 3);
  EXPECT_FLOAT_EQ(quads[5].corners[2].x - quads[5].corners[0].x, 5);
}

TEST(TextLayout, AlignsWithoutTrailingBlanksButKeepsThemForTheCaret) {
  const TextLayout layout =
      Set("ab ", {100, 100},
          {.fontSize = 10, .align = TextAlign::Right, .verticalAlign = TextVerticalAlign::Bottom});
  // Without the trailing blank the line is 20 wide and starts at 100 - 20 = 80. The end still
  // counts the blank and lies at 110, outside the box.
  EXPECT_FLOAT_EQ(layout.quads[0].corners[0].x, 80);
  EXPECT_NEAR(layout.quads[0].baseline, 10 * GlyphTable::Descent, 1e-3);
  EXPECT_FLOAT_EQ(layout.end.x, 110);
}

TEST(TextLayout, ShrinksRatherThanSplitAWordAndReportsWhatStillDoesNotFit) {
  const TextFormat format{.fontSize = 10, .minFontSize = 4};
  // Ten characters need 100 at size 10, so the box of 50 brings them down to size 5, above the
  // minimum of 4.
  const TextLayout shrunk = Set("abcdefghij", {50, 100}, format);
  EXPECT_EQ(shrunk.lineCount, 1);
  EXPECT_NEAR(shrunk.fontSize, 5, 0.05);
  EXPECT_FALSE(shrunk.overflows);
  // Even at size 4 the 21 characters take 84, so they need two lines, which a height of 5 cannot
  // hold.
  EXPECT_TRUE(Set("abcdefghij abcdefghij", {50, 5}, format).overflows);
  EXPECT_TRUE(Set("abc", {0, 0}, format).overflows);
}

/// As `Monospace`, with A and V set a quarter of an em nearer, either way round.
const GlyphTable& Kerned() {
  static const GlyphTable table = [] {
    std::vector<Glyph> glyphs{{.code = U' ', .advance = 1}};
    for (const char32_t code : std::u32string_view(U"AVx…")) {
      glyphs.push_back({code, 1, {0, 0}, {1, 1}});
    }
    const std::vector<KerningPair> pairs{{U'A', U'V', -0.25f}, {U'V', U'A', -0.25f}};
    return GlyphTable::Parse(GlyphTable(glyphs, pairs).Serialize());
  }();
  return table;
}

TEST(TextLayout, KernsAlikeWhereItMeasuresAndWhereItDraws) {
  struct Case {
    std::string_view text;
    float width;
    TextFormat format;
    std::string_view shown;
    float lineWidth;
  };
  // Each kerned pair saves 2.5: four characters with three pairs take 40 - 7.5 = 32.5. In the cut
  // line "AV" takes 17.5 and the mark 10, which makes 27.5; one more A would add 7.5 and pass the
  // limit of 30.
  const Case cases[] = {
      {"AVAV", 100, {.fontSize = 10, .align = TextAlign::Left}, "AVAV", 32.5f},
      // Kerned, each word fits a line that its advances alone would overflow.
      {"AV AV", 17.5f, {.fontSize = 10, .align = TextAlign::Left}, "AV|AV", 17.5f},
      {"AxV", 100, {.fontSize = 10, .align = TextAlign::Left}, "AxV", 30},
      // A cut line makes room for the mark by what each character really took.
      {"AVAVAV",
       30,
       {.fontSize = 10, .align = TextAlign::Left, .wrap = false, .ellipsis = true},
       "AV~",
       27.5f},
  };
  for (const auto& [text, width, format, shown, lineWidth] : cases) {
    std::vector<StyledCharacter> characters;
    ParseMarkup(text, false, characters);
    const Vec2 measured = MeasureText(characters, Kerned(), format, width);
    TextLayout layout;
    LayOutText(characters, Kerned(), format, {{0, 0}, {width, 40}}, layout);
    EXPECT_EQ(Shown(layout), shown) << text;
    EXPECT_FALSE(layout.overflows) << text;
    // For "AV|AV" the two quads are on different lines. The difference is still one line's width,
    // because left alignment starts both lines at the same x.
    EXPECT_FLOAT_EQ(layout.quads.back().corners[2].x - layout.quads.front().corners[0].x, lineWidth)
        << text;
    if (format.wrap) {
      EXPECT_FLOAT_EQ(measured.x, lineWidth) << text;
      EXPECT_FLOAT_EQ(layout.bounds.Size().x, lineWidth) << text;
    }
  }
}

TEST(TextLayout, CutsALongLineWithAnEllipsis) {
  const TextLayout layout =
      Set("abcdefgh", {50, 20}, {.fontSize = 10, .wrap = false, .ellipsis = true});
  // Four characters and the mark fill the 50 exactly.
  EXPECT_EQ(Shown(layout), "abcd~");
  EXPECT_FALSE(layout.overflows);
}

}  // namespace
}  // namespace peel
