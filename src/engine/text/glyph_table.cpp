/*
 * Looks up glyphs and kerning pairs by binary search, and turns the table into bytes and back.
 * Parse ends in the same constructor that the baking side uses, so both vectors are sorted however
 * they arrive. Serialize and Parse share the record layouts and must change together.
 */
#include "engine/text/glyph_table.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <utility>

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

struct PairRecord {
  char32_t first;
  char32_t second;
  float adjustment;
};

/// The glyph records, then the kerning pairs after them. The first version had only the glyphs.
constexpr std::string_view Signature = "glyphs 2";
// Has to be as long as `Signature`, because Parse skips the same number of bytes for both.
constexpr std::string_view FirstSignature = "glyphs 1";
constexpr const char* Damaged = "The font's glyph table is damaged; bake the content again";

// Pairs compare by the first character, then the second. Sorting and searching must both use this
// key.
std::pair<char32_t, char32_t> PairKey(const KerningPair& pair) { return {pair.first, pair.second}; }

}  // namespace

GlyphTable::GlyphTable(std::vector<Glyph> unsortedGlyphs, std::vector<KerningPair> unsortedPairs)
    : glyphs(std::move(unsortedGlyphs)), pairs(std::move(unsortedPairs)) {
  // Find and Kerning rely on this order. The sort is not stable, so it is open which of two
  // entries with the same code is found.
  std::ranges::sort(glyphs, {}, &Glyph::code);
  std::ranges::sort(pairs, {}, PairKey);
}

const Glyph& GlyphTable::Find(char32_t code) const {
  static const Glyph blank{.advance = 0.5f};
  const auto found = std::ranges::lower_bound(glyphs, code, {}, &Glyph::code);
  if (found != glyphs.end() && found->code == code) return *found;
  // The search recurs at most once: when the replacement character is itself missing, the blank
  // half an em wide ends it. The blank is static, so the reference stays good.
  return code == ReplacementCharacter ? blank : Find(ReplacementCharacter);
}

float GlyphTable::Kerning(char32_t first, char32_t second) const {
  const std::pair key{first, second};
  const auto found = std::ranges::lower_bound(pairs, key, {}, PairKey);
  return found != pairs.end() && PairKey(*found) == key ? found->adjustment : 0;
}

std::string GlyphTable::Serialize() const {
  std::string bytes(Signature);
  packed::Append(bytes, static_cast<std::uint32_t>(glyphs.size()));
  // The names bind to the members by position, so reordering the fields of Glyph would change what
  // is written here.
  for (const auto& [code, advance, min, max, uvMin, uvMax] : glyphs) {
    const Record record{
        code, advance, {min.x, min.y, max.x, max.y}, {uvMin.x, uvMin.y, uvMax.x, uvMax.y}};
    packed::Append(bytes, record);
  }
  for (const auto& [first, second, adjustment] : pairs) {
    packed::Append(bytes, PairRecord{first, second, adjustment});
  }
  return bytes;
}

GlyphTable GlyphTable::Parse(std::string_view bytes) {
  // The min keeps substr from throwing on input shorter than a signature; such input fails the
  // checks below instead.
  std::string_view rest = bytes.substr(std::min(bytes.size(), Signature.size()));
  // Holds for the first version, where glyph records fill the rest; the second version states its
  // count. With 2 glyphs and 1 pair, 8 bytes of signature, 4 of count, 80 of glyphs and 12 of
  // pairs make 104.
  std::size_t glyphCount = rest.size() / sizeof(Record);
  if (bytes.starts_with(Signature)) {
    glyphCount = packed::Take<std::uint32_t>(rest, Damaged);
  } else if (!bytes.starts_with(FirstSignature) || rest.size() % sizeof(Record) != 0) {
    throw std::runtime_error(Damaged);
  }
  std::vector<Glyph> glyphs;
  for (std::size_t i = 0; i < glyphCount; ++i) {
    const auto [code, advance, quad, uv] = packed::Take<Record>(rest, Damaged);
    glyphs.push_back(
        {code, advance, {quad[0], quad[1]}, {quad[2], quad[3]}, {uv[0], uv[1]}, {uv[2], uv[3]}});
  }
  // What is left must be whole pairs. A first-version table has nothing left, so it gets no
  // kerning.
  if (rest.size() % sizeof(PairRecord) != 0) throw std::runtime_error(Damaged);
  std::vector<KerningPair> pairs;
  while (!rest.empty()) {
    const auto [first, second, adjustment] = packed::Take<PairRecord>(rest, Damaged);
    pairs.push_back({first, second, adjustment});
  }
  return GlyphTable(std::move(glyphs), std::move(pairs));
}

}  // namespace peel
