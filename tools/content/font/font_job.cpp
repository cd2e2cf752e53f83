#include "content/font/font_job.h"

#include <algorithm>
#include <array>

#include "content/bake/parallel.h"
#include "content/font/typeface.h"

namespace peel::content {
namespace {

constexpr int Version = 2;
constexpr int MainPixelsPerEm = 64;
constexpr int FallbackPixelsPerEm = 32;
constexpr const char* FallbackFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct CodeRange {
  char32_t first;
  char32_t last;
};

// The game's own texts, and the left-to-right alphabets that players' names are written in.
constexpr std::array<CodeRange, 14> Repertoire{{
    {0x0020, 0x007E},  // ASCII
    {0x00A0, 0x00FF},  // Western European
    {0x0100, 0x017F},  // Central European
    {0x01A0, 0x01B0},  // Vietnamese horns
    {0x0218, 0x021B},  // Romanian
    {0x0386, 0x03CE},  // Greek
    {0x0400, 0x045F},  // Cyrillic
    {0x0490, 0x0491},  // Ukrainian
    {0x1EA0, 0x1EF9},  // Vietnamese
    {0x2010, 0x2026},  // Dashes, quotes, bullet, ellipsis
    {0x20A9, 0x20BD},  // Currency signs
    {0x2190, 0x2193},  // Arrows
    {0x2212, 0x221E},  // Minus to infinity
    {0xFFFD, 0xFFFD},  // The replacement character
}};

struct Source {
  Path file;
  int pixelsPerEm;
};

// Draws each character of the range from the first source that has it.
std::vector<GlyphPicture> DrawRange(CodeRange range, const std::vector<Source>& sources) {
  std::vector<Typeface> faces;
  for (const Source& source : sources) faces.emplace_back(source.file, source.pixelsPerEm);
  std::vector<GlyphPicture> pictures;
  for (char32_t code = range.first; code <= range.last; ++code) {
    const auto face = std::ranges::find_if(faces, [code](auto& one) { return one.Has(code); });
    if (face != faces.end()) pictures.push_back(face->Draw(code));
  }
  return pictures;
}

// The kerning of each source between the characters drawn from it. Pairs whose characters come
// from two sources are not kerned.
std::vector<KerningPair> KerningOf(const std::vector<GlyphPicture>& pictures,
                                   const std::vector<Source>& sources) {
  std::vector<Typeface> faces;
  for (const Source& source : sources) faces.emplace_back(source.file, source.pixelsPerEm);
  std::vector<std::vector<char32_t>> drawn(faces.size());
  for (const GlyphPicture& picture : pictures) {
    const char32_t code = picture.glyph.code;
    const auto face = std::ranges::find_if(faces, [code](auto& one) { return one.Has(code); });
    drawn[face - faces.begin()].push_back(code);
  }
  std::vector<KerningPair> pairs;
  for (std::size_t i = 0; i < faces.size(); ++i) {
    std::ranges::move(faces[i].Kerning(drawn[i]), std::back_inserter(pairs));
  }
  return pairs;
}

// Puts the pictures on shelves, tallest first. Their fields fade to nothing, so they need no gap.
BakedFiles Pack(std::vector<GlyphPicture> pictures, std::vector<KerningPair> pairs) {
  constexpr int Width = GlyphTable::FieldWidth;
  std::ranges::stable_sort(pictures, std::greater(), &GlyphPicture::height);
  std::string field;
  std::vector<Glyph> glyphs;
  int left = Width;
  int top = 0;
  int bottom = 0;
  for (GlyphPicture& picture : pictures) {
    if (left + picture.width > Width) {
      left = 0;
      top = bottom;
      bottom += picture.height;
      field.resize(static_cast<size_t>(bottom) * Width);
    }
    for (int row = 0; row < picture.height; ++row) {
      std::copy_n(picture.field.begin() + row * picture.width, picture.width,
                  field.begin() + (top + row) * Width + left);
    }
    picture.glyph.uvMin = Vec2(left, top + picture.height);
    picture.glyph.uvMax = Vec2(left + picture.width, top);
    glyphs.push_back(picture.glyph);
    left += picture.width;
  }
  for (Glyph& glyph : glyphs) {
    glyph.uvMin /= Vec2(Width, bottom);
    glyph.uvMax /= Vec2(Width, bottom);
  }
  return {{GlyphTable::File, GlyphTable(std::move(glyphs), std::move(pairs)).Serialize()},
          {GlyphTable::FieldFile, std::move(field)}};
}

BakedFiles BakeFont(const std::vector<Source>& sources) {
  std::array<std::vector<GlyphPicture>, Repertoire.size()> ranges;
  ParallelFor(ranges.size(), [&](size_t i) { ranges[i] = DrawRange(Repertoire[i], sources); });
  std::vector<GlyphPicture> pictures;
  for (auto& range : ranges) std::ranges::move(range, std::back_inserter(pictures));
  std::vector<KerningPair> pairs = KerningOf(pictures, sources);
  return Pack(std::move(pictures), std::move(pairs));
}

}  // namespace

void AddFontJob(Oven& oven, const Path& contentFolder) {
  const Path fredoka = contentFolder / "node_modules/@fontsource/fredoka/files";
  const std::vector<Source> sources{
      {fredoka / "fredoka-latin-600-normal.woff", MainPixelsPerEm},
      {fredoka / "fredoka-latin-ext-600-normal.woff", MainPixelsPerEm},
      {FallbackFile, FallbackPixelsPerEm},
  };
  Fingerprint inputs;
  inputs.Add(Version);
  for (const Source& source : sources) inputs.Add(ReadFile(source.file));
  oven.Add({"font", inputs, [sources] { return BakeFont(sources); }});
}

}  // namespace peel::content
