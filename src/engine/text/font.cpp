/*
 * Loads the two baked halves of the typeface on first use and keeps them for later calls.
 */
#include "engine/text/font.h"

#include "engine/base/files.h"

namespace peel {
namespace {

std::string ReadContent(const char* name) {
  Files& files = Files::Get();
  return files.Read(files.ContentPath(name));
}

}  // namespace

const GlyphTable& Font::Glyphs() {
  // If Parse throws, `glyphs` stays empty and the next call reads the file again.
  if (!glyphs) glyphs = GlyphTable::Parse(ReadContent(GlyphTable::File));
  return *glyphs;
}

const Texture& Font::Field() {
  if (!field) {
    constexpr int Width = GlyphTable::FieldWidth;
    const std::string bytes = ReadContent(GlyphTable::FieldFile);
    // One byte is one texel, so 2,097,152 bytes in rows of 2048 make a field 1024 high.
    const int height = static_cast<int>(bytes.size() / Width);
    const TexturePtr texture = Texture::MakeField(Width, height);
    texture->Write(0, 0, Width, height,
                   {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    field = texture;
  }
  return *field;
}

}  // namespace peel
