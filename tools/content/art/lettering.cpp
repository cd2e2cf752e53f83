/*
 * Turns a font into SVG path data and lays out short texts with it. The constructor stores the
 * outline and advance of each printable ASCII character it can load, in font units, and the height
 * of a capital H. Width and Markup look characters up through GlyphOf and reach the requested size
 * by the factor height / capitalHeight.
 */
#include "content/art/lettering.h"

#include <memory>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

#include "content/bake/content_error.h"

namespace peel::content {
namespace {

template <class... Points>
int AppendCommand(void* path, char command, Points... points) {
  auto& text = *static_cast<std::string*>(path);
  text += command;
  ((text += fmt::format("{} {} ", points->x, points->y)), ...);
  // FreeType stops walking the outline at the first non-zero result.
  return 0;
}

std::string PathOf(FT_Outline& outline) {
  using Point = const FT_Vector*;
  const FT_Outline_Funcs commands{
      [](Point to, void* path) { return AppendCommand(path, 'M', to); },
      [](Point to, void* path) { return AppendCommand(path, 'L', to); },
      [](Point a, Point to, void* path) { return AppendCommand(path, 'Q', a, to); },
      [](Point a, Point b, Point to, void* path) { return AppendCommand(path, 'C', a, b, to); },
      0,
      0};
  std::string path;
  FT_Outline_Decompose(&outline, &commands, &path);
  return path;
}

}  // namespace

Lettering::Lettering(const Path& fontFile) {
  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  // Closing the library also closes the face opened from it, so the face needs no owner of its
  // own, even when the constructor throws.
  const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library,
                                                                           FT_Done_FreeType);
  FT_Face face = nullptr;
  if (FT_New_Face(library, fontFile.c_str(), 0, &face) != 0) {
    throw ContentError("{}: the font cannot be read; run scripts/setup", fontFile.string());
  }
  for (char character = ' '; character <= '~'; ++character) {
    if (FT_Load_Char(face, character, FT_LOAD_NO_SCALE) != 0) continue;
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    glyphs[character] = {PathOf(face->glyph->outline), static_cast<float>(metrics.horiAdvance)};
    if (character == 'H') capitalHeight = static_cast<float>(metrics.horiBearingY);
  }
}

float Lettering::Width(std::string_view text, float height) const {
  float width = 0;
  for (const char character : text) width += GlyphOf(character).advance;
  // With capitals of 700 units, advances that sum to 1400 and a height of 35, the width is 70.
  return width * height / capitalHeight;
}

std::string Lettering::Markup(std::string_view text, Vec2 centre, float height,
                              std::string_view fill, std::string_view rim, float rimWidth) const {
  std::string letters;
  float pen = 0;
  for (const char character : text) {
    const Glyph& glyph = GlyphOf(character);
    letters += fmt::format(R"svg(<path transform="translate({})" d="{}"/>)svg", pen, glyph.outline);
    pen += glyph.advance;
  }
  const float scale = height / capitalHeight;
  // A stroke straddles its outline, and the plain letters drawn on top hide the inner half, hence
  // the doubling. Dividing by the scale undoes the group's scaling: a rim of 2 at scale 0.05 needs
  // a stroke of 80 units.
  const std::string backing =
      rim.empty()
          ? ""
          : fmt::format(R"(<g stroke="{}" stroke-width="{}" stroke-linejoin="round">{}</g>)", rim,
                        2 * rimWidth / scale, letters);
  // The negative y scale turns the font's upward y into SVG's downward one. The baseline lies half
  // a height below the centre, which centres the capitals; descenders hang lower.
  return fmt::format(
      R"svg(<g transform="translate({} {}) scale({} {})" fill="{}" stroke="none">{}{}</g>)svg",
      centre.x - pen * scale / 2, centre.y + height / 2, scale, -scale, fill, backing, letters);
}

const Lettering::Glyph& Lettering::GlyphOf(char character) const {
  const auto found = glyphs.find(character);
  if (found == glyphs.end()) throw ContentError("lettering has only plain ASCII characters");
  return found->second;
}

}  // namespace peel::content
