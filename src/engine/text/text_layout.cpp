#include "engine/text/text_layout.h"

#include <algorithm>

namespace peel {
namespace {

/// Absorbs rounding, so that a text fits the box that was made from its own measure.
constexpr float Tolerance = 1.001f;
constexpr int ShrinkSteps = 8;
constexpr char32_t Ellipsis = U'…';

// An inline picture is a square, centred on the capitals. In ems.
constexpr float SpriteSize = 1.1f;
constexpr float SpriteBottom = -0.2f;

using Characters = std::span<const StyledCharacter>;

struct Line {
  /// Without the blanks that end it.
  Characters characters{};
  float width = 0;
  /// The width with those blanks.
  float advance = 0;
  /// The largest font size on the line.
  float size = 0;
  bool splitsWord = false;

  float Height() const { return size * (GlyphTable::Ascent + GlyphTable::Descent); }
};

struct Block {
  Vec2 size{0};
  bool splitsWord = false;

  bool FitsIn(Vec2 box) const { return size.x <= box.x * Tolerance && size.y <= box.y * Tolerance; }
};

/// Breaks, measures and places lines at one font size and one width.
struct Typesetter {
  const GlyphTable& font;
  const TextFormat& format;
  float fontSize;
  float width;

  float Advance(const StyledCharacter& character) const {
    const float ems = character.sprite >= 0 ? SpriteSize : font.Find(character.code).advance;
    return ems * character.size.Resolve(fontSize);
  }

  /// What the font puts between two characters of a line besides the first one's advance, at the
  /// first one's size. There is none at the start of a line, nor beside a picture.
  float Kerning(const StyledCharacter* previous, const StyledCharacter& character) const {
    if (!previous || previous->sprite >= 0 || character.sprite >= 0) return 0;
    return font.Kerning(previous->code, character.code) * previous->size.Resolve(fontSize);
  }

  /// How far the pen moves for a character: its kerning with the one before, and its advance.
  float Step(const StyledCharacter* previous, const StyledCharacter& character) const {
    return Kerning(previous, character) + Advance(character);
  }

  /// Removes the first line from `text`. Returns whether another follows, be it empty.
  bool TakeLine(Characters& text, Line& line) const {
    line = {.size = text.empty() || text.front().code == U'\n' ? fontSize : 0};
    Line upToBlank;
    std::size_t afterBlank = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const StyledCharacter& character = text[i];
      if (character.code == U'\n') {
        text = text.subspan(i + 1);
        return true;
      }
      const float advance = line.advance + Step(i > 0 ? &text[i - 1] : nullptr, character);
      const bool isBlank = character.code == U' ';
      if (!isBlank && format.wrap && advance > width * Tolerance && !line.characters.empty()) {
        if (afterBlank > 0) line = upToBlank;
        line.splitsWord = afterBlank == 0;
        text = text.subspan(afterBlank > 0 ? afterBlank : i);
        return true;
      }
      line.advance = advance;
      line.size = std::max(line.size, character.size.Resolve(fontSize));
      if (!isBlank) {
        line.characters = text.first(i + 1);
        line.width = advance;
      } else if (!line.characters.empty()) {
        upToBlank = line;
        afterBlank = i + 1;
      }
    }
    return false;
  }

  template <typename Visit>
  void ForEachLine(Characters text, Visit visit) const {
    for (bool more = true; more;) {
      Line line;
      more = TakeLine(text, line);
      visit(line);
    }
  }

  Block Measure(Characters text) const {
    Block block;
    ForEachLine(text, [&block](const Line& line) {
      block.size = {std::max(block.size.x, line.width), block.size.y + line.Height()};
      block.splitsWord = block.splitsWord || line.splitsWord;
    });
    return block;
  }

  /// Shortens a line until it fits with `mark` after it.
  void Cut(Line& line, const StyledCharacter& mark) const {
    Characters& kept = line.characters;
    const auto last = [&kept](std::size_t fromEnd) {
      return kept.size() > fromEnd ? &kept[kept.size() - 1 - fromEnd] : nullptr;
    };
    const auto withMark = [&] { return line.width + Step(last(0), mark); };
    while (!kept.empty() && withMark() > width) {
      line.width -= Step(last(1), kept.back());
      kept = kept.first(kept.size() - 1);
    }
    line.width = withMark();
    line.advance = line.width;
  }

  /// Adds the character's quad, if it shows, and moves the pen on.
  void Place(const StyledCharacter* previous, const StyledCharacter& character, Vec2& pen,
             std::vector<GlyphQuad>& quads) const {
    pen.x += Kerning(previous, character);
    const Glyph* glyph = character.sprite >= 0 ? nullptr : &font.Find(character.code);
    const float size = character.size.Resolve(fontSize);
    const Vec2 origin = pen + Vec2(0, character.rise);
    const Vec2 min = origin + size * (glyph ? glyph->min : Vec2(0, SpriteBottom));
    const Vec2 max = glyph ? origin + size * glyph->max : min + size * SpriteSize;
    if (max.x > min.x) {
      quads.push_back({.corners = {min, {min.x, max.y}, max, {max.x, min.y}},
                       .baseline = origin.y,
                       .glyph = glyph,
                       .sprite = character.sprite,
                       .color = character.color});
    }
    pen.x += Advance(character);
  }
};

/// The largest allowed size at which the text fits with its words whole, else the smallest.
float FittingSize(Characters text, const GlyphTable& font, const TextFormat& format, Vec2 box) {
  const auto fits = [&](float size) {
    const Block block = Typesetter{font, format, size, box.x}.Measure(text);
    return block.FitsIn(box) && !block.splitsWord;
  };
  float low = format.minFontSize;
  float high = format.fontSize;
  if (low <= 0 || low >= high || fits(high)) return high;
  for (int step = 0; step < ShrinkSteps; ++step) {
    const float middle = (low + high) / 2;
    (fits(middle) ? low : high) = middle;
  }
  return low;
}

/// The share of the spare room that goes before the text: both alignments list start, middle, end.
template <typename Alignment>
float LeadingShare(Alignment alignment) {
  return static_cast<float>(alignment) / 2;
}

}  // namespace

Vec2 MeasureText(Characters text, const GlyphTable& font, const TextFormat& format, float width) {
  return Typesetter{font, format, format.fontSize, width}.Measure(text).size;
}

void LayOutText(Characters text, const GlyphTable& font, const TextFormat& format, const Rect& area,
                TextLayout& layout) {
  const Vec2 box = area.Size();
  const Typesetter setter{font, format, FittingSize(text, font, format, box), box.x};
  Block block = setter.Measure(text);
  if (format.ellipsis) block.size.x = std::min(block.size.x, box.x);
  const auto leftOf = [&](float width) {
    return area.min.x + (box.x - width) * LeadingShare(format.align);
  };
  float top = area.max.y - (box.y - block.size.y) * LeadingShare(format.verticalAlign);

  layout.quads.clear();
  layout.bounds = Rect::FromCorner({leftOf(block.size.x), top - block.size.y}, block.size);
  layout.fontSize = setter.fontSize;
  layout.lineCount = 0;
  setter.ForEachLine(text, [&](Line& line) {
    const StyledCharacter mark{.code = Ellipsis};
    const bool isCut = format.ellipsis && line.width > box.x * Tolerance;
    if (isCut) setter.Cut(line, mark);
    Vec2 pen{leftOf(line.width), top - line.size * GlyphTable::Ascent};
    layout.end = pen + Vec2(line.advance, 0);
    const StyledCharacter* previous = nullptr;
    for (const StyledCharacter& character : line.characters) {
      setter.Place(previous, character, pen, layout.quads);
      previous = &character;
    }
    if (isCut) setter.Place(previous, mark, pen, layout.quads);
    top -= line.Height();
    ++layout.lineCount;
  });
  layout.overflows = !layout.quads.empty() && !block.FitsIn(box);
}

}  // namespace peel
