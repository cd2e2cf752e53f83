/*
 * Opens a font with FreeType and gives its glyphs as distance field pictures and its kerning as
 * pairs of characters, both measured in ems. The constructor sets the field's spread and the pixel
 * size that Draw relies on. Kerning works in glyph indices and font units, and turns them into
 * characters and ems at the end.
 */
#include "content/font/typeface.h"

#include <algorithm>

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>
#include <freetype/tttables.h>
#include <freetype/tttags.h>

#include "content/bake/content_error.h"
#include "content/font/pair_positioning.h"

namespace peel::content {

// FT_Done_FreeType also frees the faces opened from the library, so the face needs no release of
// its own.
void Typeface::Closer::operator()(FT_LibraryRec_* library) const { FT_Done_FreeType(library); }

Typeface::Typeface(const Path& file, int pixelsPerEm)
    : file(file), pixelsPerEm(static_cast<float>(pixelsPerEm)) {
  FT_Library opened = nullptr;
  if (FT_Init_FreeType(&opened) != 0) throw ContentError("FreeType did not start");
  // Owned before the next steps can throw, so a font that fails to open still releases the
  // library.
  library.reset(opened);
  const auto spread = static_cast<FT_Int>(GlyphTable::Spread * this->pixelsPerEm);
  if (FT_Property_Set(opened, "sdf", "spread", &spread) != 0 ||
      FT_New_Face(opened, file.c_str(), 0, &face) != 0 ||
      FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelsPerEm)) != 0) {
    throw ContentError("{}: cannot open this font; run scripts/setup", file.string());
  }
}

// FreeType returns index 0 for a character that the font lacks.
bool Typeface::Has(char32_t code) const { return FT_Get_Char_Index(face, code) != 0; }

GlyphPicture Typeface::Draw(char32_t code) {
  // A face has a single slot that each load overwrites, so the bitmap is copied out below, and one
  // Typeface must not draw on two threads at once.
  FT_GlyphSlot slot = face->glyph;
  if (FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      (slot->outline.n_points > 0 && FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0)) {
    throw ContentError("{}: cannot draw U+{:04X}", file.string(), static_cast<unsigned>(code));
  }
  constexpr float FixedPointOne = 65536;
  // The unhinted advance comes in 16.16 fixed point: 2097152 is 32 pixels, or 0.5 em at 64 pixels
  // per em.
  const float advance = static_cast<float>(slot->linearHoriAdvance) / FixedPointOne;
  GlyphPicture picture{.glyph = {.code = code, .advance = advance / pixelsPerEm}};
  // A blank such as the space has no outline to render. It keeps its advance and an empty picture.
  if (slot->outline.n_points == 0) return picture;

  const FT_Bitmap& bitmap = slot->bitmap;
  picture.width = static_cast<int>(bitmap.width);
  picture.height = static_cast<int>(bitmap.rows);
  for (int row = 0; row < picture.height; ++row) {
    // Rows lie pitch bytes apart, which need not equal the width, so they are copied one by one.
    const unsigned char* start = bitmap.buffer + row * bitmap.pitch;
    picture.field.append(start, start + picture.width);
  }
  // The slot gives the bitmap's top edge above the baseline, with y upwards: a top of 40 and a
  // height of 50 put the lower edge at -10 pixels.
  picture.glyph.min = Vec2(slot->bitmap_left, slot->bitmap_top - picture.height) / pixelsPerEm;
  picture.glyph.max = Vec2(slot->bitmap_left + picture.width, slot->bitmap_top) / pixelsPerEm;
  return picture;
}

std::vector<KerningPair> Typeface::Kerning(std::span<const char32_t> codes) const {
  std::vector<std::pair<unsigned, char32_t>> codesByGlyph;
  for (const char32_t code : codes) codesByGlyph.emplace_back(FT_Get_Char_Index(face, code), code);
  // The order by glyph is what equal_range needs below, and it brings duplicates together for
  // unique.
  std::ranges::sort(codesByGlyph);
  std::vector<unsigned> glyphs;
  for (const auto& [glyph, code] : codesByGlyph) glyphs.push_back(glyph);

  std::vector<GlyphPairAdjustment> adjustments;
  FT_ULong length = 0;
  // Without a buffer and with length 0, this call only asks for the table's size. It fails when
  // the font has no such table, and the older kerning is tried instead.
  if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, nullptr, &length) == 0) {
    std::string table(length, '\0');
    auto* bytes = reinterpret_cast<FT_Byte*>(table.data());
    if (FT_Load_Sfnt_Table(face, TTAG_GPOS, 0, bytes, &length) != 0) {
      throw ContentError("{}: cannot read its positioning table", file.string());
    }
    adjustments = Blaming(file.string(), [&] { return ReadPairKerning(table, glyphs); });
  } else if (FT_HAS_KERNING(face)) {
    glyphs.erase(std::ranges::unique(glyphs).begin(), glyphs.end());
    for (const unsigned first : glyphs) {
      for (const unsigned second : glyphs) {
        // Unscaled kerning is in font units, like the adjustments from the positioning table, so
        // both can be divided by unitsPerEm.
        FT_Vector kerning{};
        FT_Get_Kerning(face, first, second, FT_KERNING_UNSCALED, &kerning);
        if (kerning.x != 0) adjustments.push_back({first, second, static_cast<int>(kerning.x)});
      }
    }
  }

  // Characters that share a glyph share its pairs.
  const auto codesOf = [&codesByGlyph](unsigned glyph) {
    return std::ranges::equal_range(codesByGlyph, glyph, {}, &std::pair<unsigned, char32_t>::first);
  };
  const float unitsPerEm = face->units_per_EM;
  std::vector<KerningPair> pairs;
  for (const auto& [first, second, adjustment] : adjustments) {
    // If two characters share the first glyph and one has the second, a single adjustment yields
    // two pairs.
    for (const auto& firstCode : codesOf(first)) {
      for (const auto& secondCode : codesOf(second)) {
        pairs.push_back({firstCode.second, secondCode.second, adjustment / unitsPerEm});
      }
    }
  }
  return pairs;
}

}  // namespace peel::content
