#include "engine/text/glyph_table.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/base/packed.h"
#include "engine/text/utf8.h"

namespace peel {
namespace {

// The table is baked on the machine that plays, so its records are packed.
struct Record {
  char32_t code;
  float advance;
  std::array<float, 4> quad;
  std::array<float, 4> uv;
};

constexpr std::string_view Signature = "glyphs 1";
constexpr const char* Damaged = "The font's glyph table is damaged; bake the content again";

}  // namespace

GlyphTable::GlyphTable(std::vector<Glyph> unsorted) : glyphs(std::move(unsorted)) {
  std::ranges::sort(glyphs, {}, &Glyph::code);
}

const Glyph& GlyphTable::Find(char32_t code) const {
  static const Glyph blank{.advance = 0.5f};
  const auto found = std::ranges::lower_bound(glyphs, code, {}, &Glyph::code);
  if (found != glyphs.end() && found->code == code) return *found;
  return code == ReplacementCharacter ? blank : Find(ReplacementCharacter);
}

std::string GlyphTable::Serialize() const {
  std::string bytes(Signature);
  for (const auto& [code, advance, min, max, uvMin, uvMax] : glyphs) {
    const Record record{
        code, advance, {min.x, min.y, max.x, max.y}, {uvMin.x, uvMin.y, uvMax.x, uvMax.y}};
    packed::Append(bytes, record);
  }
  return bytes;
}

GlyphTable GlyphTable::Parse(std::string_view bytes) {
  if (!bytes.starts_with(Signature) || (bytes.size() - Signature.size()) % sizeof(Record) != 0) {
    throw std::runtime_error(Damaged);
  }
  std::vector<Glyph> glyphs;
  for (std::string_view rest = bytes.substr(Signature.size()); !rest.empty();) {
    const auto [code, advance, quad, uv] = packed::Take<Record>(rest, Damaged);
    glyphs.push_back(
        {code, advance, {quad[0], quad[1]}, {quad[2], quad[3]}, {uv[0], uv[1]}, {uv[2], uv[3]}});
  }
  return GlyphTable(std::move(glyphs));
}

}  // namespace peel
