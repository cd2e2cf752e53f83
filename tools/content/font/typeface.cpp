#include "content/font/typeface.h"

#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>

#include "content/bake/content_error.h"

namespace peel::content {

void Typeface::Closer::operator()(FT_LibraryRec_* library) const { FT_Done_FreeType(library); }

Typeface::Typeface(const Path& file, int pixelsPerEm)
    : file(file), pixelsPerEm(static_cast<float>(pixelsPerEm)) {
  FT_Library opened = nullptr;
  if (FT_Init_FreeType(&opened) != 0) throw ContentError("FreeType did not start");
  library.reset(opened);
  const auto spread = static_cast<FT_Int>(GlyphTable::Spread * this->pixelsPerEm);
  if (FT_Property_Set(opened, "sdf", "spread", &spread) != 0 ||
      FT_New_Face(opened, file.c_str(), 0, &face) != 0 ||
      FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelsPerEm)) != 0) {
    throw ContentError("{}: cannot open this font; run scripts/setup", file.string());
  }
}

bool Typeface::Has(char32_t code) const { return FT_Get_Char_Index(face, code) != 0; }

GlyphPicture Typeface::Draw(char32_t code) {
  FT_GlyphSlot slot = face->glyph;
  if (FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      (slot->outline.n_points > 0 && FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0)) {
    throw ContentError("{}: cannot draw U+{:04X}", file.string(), static_cast<unsigned>(code));
  }
  constexpr float FixedPointOne = 65536;
  const float advance = static_cast<float>(slot->linearHoriAdvance) / FixedPointOne;
  GlyphPicture picture{.glyph = {.code = code, .advance = advance / pixelsPerEm}};
  if (slot->outline.n_points == 0) return picture;

  const FT_Bitmap& bitmap = slot->bitmap;
  picture.width = static_cast<int>(bitmap.width);
  picture.height = static_cast<int>(bitmap.rows);
  for (int row = 0; row < picture.height; ++row) {
    const unsigned char* start = bitmap.buffer + row * bitmap.pitch;
    picture.field.append(start, start + picture.width);
  }
  picture.glyph.min = Vec2(slot->bitmap_left, slot->bitmap_top - picture.height) / pixelsPerEm;
  picture.glyph.max = Vec2(slot->bitmap_left + picture.width, slot->bitmap_top) / pixelsPerEm;
  return picture;
}

}  // namespace peel::content
