#include "content/font/pair_positioning.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "content/bake/content_error.h"

namespace peel::content {
namespace {

constexpr unsigned PairAdjustment = 2;
constexpr unsigned Extension = 9;
/// The bit of a value format that says the record holds an advance along the line.
constexpr unsigned XAdvance = 0x4;

/// A part of the table, read by offsets from its start. Its numbers are big-endian.
class Span {
 public:
  explicit Span(std::string_view bytes) : bytes(bytes) {}

  unsigned U16(std::size_t at) const {
    const auto* start = reinterpret_cast<const unsigned char*>(Bytes(at, 2).data());
    return static_cast<unsigned>(start[0] << 8 | start[1]);
  }
  int S16(std::size_t at) const { return static_cast<std::int16_t>(U16(at)); }
  std::uint32_t U32(std::size_t at) const { return std::uint32_t{U16(at)} << 16 | U16(at + 2); }
  std::string_view Tag(std::size_t at) const { return Bytes(at, 4); }

  /// The part that starts `offset` bytes in.
  Span At(std::size_t offset) const {
    if (offset > bytes.size()) Fail();
    return Span(bytes.substr(offset));
  }

  [[noreturn]] static void Fail() { throw ContentError("the font's positioning table is damaged"); }

 private:
  std::string_view Bytes(std::size_t at, std::size_t count) const {
    if (at > bytes.size() || count > bytes.size() - at) Fail();
    return bytes.substr(at, count);
  }

  std::string_view bytes;
};

/// The glyph's place in a coverage table, if the table has it.
std::optional<unsigned> CoverageIndex(Span coverage, unsigned glyph) {
  const unsigned count = coverage.U16(2);
  switch (coverage.U16(0)) {
    case 1:
      for (unsigned i = 0; i < count; ++i) {
        if (coverage.U16(4 + 2 * i) == glyph) return i;
      }
      return {};
    case 2:
      for (unsigned i = 0; i < count; ++i) {
        const std::size_t range = 4 + 6 * i;
        const unsigned start = coverage.U16(range);
        if (glyph >= start && glyph <= coverage.U16(range + 2)) {
          return coverage.U16(range + 4) + glyph - start;
        }
      }
      return {};
    default:
      return {};
  }
}

/// The glyph's class in a class definition; 0 for the glyphs that it does not list.
unsigned ClassOf(Span classes, unsigned glyph) {
  switch (classes.U16(0)) {
    case 1: {
      const unsigned start = classes.U16(2);
      const unsigned count = classes.U16(4);
      return glyph >= start && glyph - start < count ? classes.U16(6 + 2 * (glyph - start)) : 0;
    }
    case 2:
      for (unsigned i = 0, count = classes.U16(2); i < count; ++i) {
        const std::size_t range = 4 + 6 * i;
        if (glyph >= classes.U16(range) && glyph <= classes.U16(range + 2)) {
          return classes.U16(range + 4);
        }
      }
      return 0;
    default:
      return 0;
  }
}

/// The lookups that the table's "kern" features name, each once.
std::vector<unsigned> KerningLookups(Span table) {
  const Span features = table.At(table.U16(6));
  std::vector<unsigned> lookups;
  for (unsigned i = 0, count = features.U16(0); i < count; ++i) {
    if (features.Tag(2 + 6 * i) != "kern") continue;
    const Span feature = features.At(features.U16(6 + 6 * i));
    for (unsigned k = 0, named = feature.U16(2); k < named; ++k) {
      lookups.push_back(feature.U16(4 + 2 * k));
    }
  }
  std::ranges::sort(lookups);
  lookups.erase(std::ranges::unique(lookups).begin(), lookups.end());
  return lookups;
}

/// The sums over the lookups so far, and which pairs the lookup being read has already decided.
class PairGrid {
 public:
  explicit PairGrid(std::size_t glyphCount)
      : size(glyphCount), sums(size * size), decided(size * size) {}

  std::size_t Size() const { return size; }
  void StartLookup() { decided.assign(decided.size(), false); }
  /// The lookup's first subtable to have the pair sets its value.
  void Set(std::size_t first, std::size_t second, int adjustment) {
    const std::size_t cell = first * size + second;
    if (decided[cell]) return;
    decided[cell] = true;
    sums[cell] += adjustment;
  }
  int Sum(std::size_t first, std::size_t second) const { return sums[first * size + second]; }

 private:
  std::size_t size;
  std::vector<int> sums;
  std::vector<bool> decided;
};

/// The first glyph's advance in a pair's values, which start `at` bytes into `part`.
int AdvanceIn(Span part, std::size_t at, unsigned format) {
  if ((format & XAdvance) == 0) return 0;
  return part.S16(at + 2 * static_cast<std::size_t>(std::popcount(format & (XAdvance - 1))));
}

/// The glyphs whose pairs are wanted, and where each stands in the list.
struct GlyphList {
  std::vector<unsigned> glyphs;
  std::unordered_map<unsigned, std::size_t> places;
};

void ReadPairSubtable(Span subtable, const GlyphList& list, PairGrid& grid) {
  const auto& [glyphs, places] = list;
  const Span coverage = subtable.At(subtable.U16(2));
  const unsigned firstFormat = subtable.U16(4);
  const auto firstSize = static_cast<std::size_t>(2 * std::popcount(firstFormat));
  const std::size_t pairSize = firstSize + 2 * std::popcount(subtable.U16(6));
  const unsigned format = subtable.U16(0);

  std::optional<Span> firstClasses;
  std::vector<unsigned> secondClasses;
  unsigned firstClassCount = 0;
  unsigned secondClassCount = 0;
  if (format == 2) {
    firstClasses = subtable.At(subtable.U16(8));
    const Span classes = subtable.At(subtable.U16(10));
    for (const unsigned glyph : glyphs) secondClasses.push_back(ClassOf(classes, glyph));
    firstClassCount = subtable.U16(12);
    secondClassCount = subtable.U16(14);
  } else if (format != 1) {
    return;
  }

  for (std::size_t first = 0; first < glyphs.size(); ++first) {
    const std::optional<unsigned> covered = CoverageIndex(coverage, glyphs[first]);
    if (!covered) continue;
    if (format == 1) {
      // The covered glyph's set lists the glyphs that may follow it, each with the pair's values.
      if (*covered >= subtable.U16(8)) Span::Fail();
      const Span set = subtable.At(subtable.U16(10 + 2 * std::size_t{*covered}));
      for (unsigned k = 0, count = set.U16(0); k < count; ++k) {
        const std::size_t record = 2 + k * (2 + pairSize);
        const auto second = places.find(set.U16(record));
        if (second != places.end()) {
          grid.Set(first, second->second, AdvanceIn(set, record + 2, firstFormat));
        }
      }
      continue;
    }
    // A grid of values by the classes of the two glyphs.
    const unsigned firstClass = ClassOf(*firstClasses, glyphs[first]);
    if (firstClass >= firstClassCount) continue;
    for (std::size_t second = 0; second < glyphs.size(); ++second) {
      if (secondClasses[second] >= secondClassCount) continue;
      const std::size_t record =
          16 + (firstClass * secondClassCount + secondClasses[second]) * pairSize;
      grid.Set(first, second, AdvanceIn(subtable, record, firstFormat));
    }
  }
}

}  // namespace

std::vector<GlyphPairAdjustment> ReadPairKerning(std::string_view bytes,
                                                 std::span<const unsigned> wanted) {
  const Span table(bytes);
  if (table.U16(0) != 1) throw ContentError("the font's positioning table has an unknown version");
  GlyphList list{{wanted.begin(), wanted.end()}, {}};
  std::vector<unsigned>& glyphs = list.glyphs;
  std::ranges::sort(glyphs);
  glyphs.erase(std::ranges::unique(glyphs).begin(), glyphs.end());
  for (std::size_t i = 0; i < glyphs.size(); ++i) list.places.emplace(glyphs[i], i);

  PairGrid grid(glyphs.size());
  const Span lookupList = table.At(table.U16(8));
  for (const unsigned index : KerningLookups(table)) {
    if (index >= lookupList.U16(0)) Span::Fail();
    const Span lookup = lookupList.At(lookupList.U16(2 + 2 * std::size_t{index}));
    const unsigned type = lookup.U16(0);
    if (type != PairAdjustment && type != Extension) continue;
    grid.StartLookup();
    for (unsigned i = 0, count = lookup.U16(4); i < count; ++i) {
      Span subtable = lookup.At(lookup.U16(6 + 2 * std::size_t{i}));
      if (type == Extension) {
        if (subtable.U16(2) != PairAdjustment) continue;
        subtable = subtable.At(subtable.U32(4));
      }
      ReadPairSubtable(subtable, list, grid);
    }
  }

  std::vector<GlyphPairAdjustment> pairs;
  for (std::size_t first = 0; first < grid.Size(); ++first) {
    for (std::size_t second = 0; second < grid.Size(); ++second) {
      if (const int sum = grid.Sum(first, second); sum != 0) {
        pairs.push_back({glyphs[first], glyphs[second], sum});
      }
    }
  }
  return pairs;
}

}  // namespace peel::content
