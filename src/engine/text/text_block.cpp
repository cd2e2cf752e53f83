/*
 * Keeps a text in three stages: the source string, the characters parsed from it, and their
 * layout. A new string or tag setting parses again, while a new format or box only lays out again.
 * Typeset does that work lazily, when the layout is asked for, and drawing goes through it too.
 * Outline, grayscale and picture settings are read at drawing time and leave the layout alone.
 */
#include "engine/text/text_block.h"

#include <utility>

#include "engine/render/draw_list.h"
#include "engine/text/font.h"
#include "engine/text/utf8.h"

namespace peel {
namespace {

/// An outline stops short of the field's rim, which leaves room to smooth its edge.
constexpr float WidestOutline = 0.8f * GlyphTable::Spread;

// The texture corners go round the quad in the same order as `quad.corners`. The quad's own alpha,
// which an effect may have changed, is multiplied in here for glyphs and pictures alike.
std::array<Vertex, 4> VerticesOf(const GlyphQuad& quad, const UvRect& uv, Color color) {
  const Color32 packed = ToColor32(color.WithAlpha(color.a * quad.alpha));
  return {{{quad.corners[0], uv.At({0, 0}), packed},
           {quad.corners[1], uv.At({0, 1}), packed},
           {quad.corners[2], uv.At({1, 1}), packed},
           {quad.corners[3], uv.At({1, 0}), packed}}};
}

/// What the texts drawn each frame take to be a long one.
constexpr size_t ReservedGlyphs = 256;

template <class ColorOf>
void DrawGlyphs(DrawList& list, std::span<const GlyphQuad> quads, const GlyphLook& look,
                ColorOf colorOf) {
  // Reused from call to call to spare allocations. It is shared by all text blocks and has no
  // lock, so drawing must stay on one thread.
  static std::vector<Vertex> vertices = [] {
    std::vector<Vertex> room;
    room.reserve(4 * ReservedGlyphs);
    return room;
  }();
  vertices.clear();
  for (const GlyphQuad& quad : quads) {
    // A quad without a glyph is an inline picture, left to DrawInlineSprites.
    if (!quad.glyph) continue;
    const auto corners = VerticesOf(quad, {quad.glyph->uvMin, quad.glyph->uvMax}, colorOf(quad));
    vertices.insert(vertices.end(), corners.begin(), corners.end());
  }
  if (!vertices.empty()) list.AddGlyphs(Font::Get().Field(), vertices, look);
}

}  // namespace

void TextBlock::SetText(std::string_view newText) {
  // Returning early also preserves any edits made through Quads.
  if (text == newText) return;
  text = newText;
  Reparse();
}

void TextBlock::Reserve(size_t length) {
  text.reserve(length);
  // The length in bytes is enough, since each character or picture comes from at least one byte of
  // the text.
  characters.reserve(length);
  layout.quads.reserve(length + 1);  // An ellipsis may follow what is cut.
}

std::string TextBlock::PlainText() const {
  std::string plain;
  for (const StyledCharacter& character : characters) {
    if (character.sprite < 0) AppendCodePoint(plain, character.code);
  }
  return plain;
}

void TextBlock::SetRichText(bool readTags) {
  if (std::exchange(isRichText, readTags) != readTags) Reparse();
}

void TextBlock::SetFormat(const TextFormat& newFormat) {
  if (std::exchange(format, newFormat) == newFormat) return;
  // The characters do not depend on the format, so no parsing is needed.
  isLayoutStale = true;
  OnTextChanged();
}

void TextBlock::SetOutline(Color color, float ems) {
  outlineColor = color;
  outlineWidth = ems;
}

Vec2 TextBlock::MeasureText(float width) const {
  return peel::MeasureText(characters, Font::Get().Glyphs(), format, width);
}

const TextLayout& TextBlock::Typeset() const {
  const Rect box = TextBox();
  // The box is asked for on each call and compared, so a subclass need not announce that it has
  // moved or changed size.
  if (isLayoutStale || box != layoutBox) {
    LayOutText(characters, Font::Get().Glyphs(), format, box, layout);
    layoutBox = box;
    isLayoutStale = false;
  }
  return layout;
}

std::span<GlyphQuad> TextBlock::Quads() {
  // Brings the layout up to date first; otherwise the next Typeset would lay the text out afresh
  // and lose the caller's edits.
  Typeset();
  return layout.quads;
}

void TextBlock::DrawText(DrawList& list, Color color) const {
  const std::vector<GlyphQuad>& quads = Typeset().quads;
  // All outlines go first, so that none covers the face of the letter before it.
  if (outlineWidth > 0) {
    // The width as a share of the field's whole range, twice the spread. The standard outline
    // gives 0.09 / 0.375 = 0.24, and the cap of 0.15 ems gives 0.4.
    const float dilate = std::min(outlineWidth, WidestOutline) / (2 * GlyphTable::Spread);
    DrawGlyphs(list, quads, {.dilate = dilate, .isGrayscale = isGrayscale},
               [&](const GlyphQuad&) { return outlineColor.WithAlpha(outlineColor.a * color.a); });
  }
  DrawGlyphs(list, quads, {.isGrayscale = isGrayscale}, [&](const GlyphQuad& quad) {
    // A colour from a tag replaces the text's own but still takes its alpha, so fading the text
    // fades every letter.
    return quad.color ? quad.color->WithAlpha(quad.color->a * color.a) : color;
  });
  DrawInlineSprites(list, color.a);
}

Rect TextBlock::DrawnBounds() const {
  // An em to spare takes in outlines, accents and raised characters.
  const TextLayout& typeset = Typeset();
  return typeset.bounds.Expanded(Vec2(typeset.fontSize));
}

void TextBlock::DrawInlineSprites(DrawList& list, float alpha) const {
  static const Material grayscale(Shader::Grayscale);
  // Reads `layout` directly, so Typeset must have run first, as it has in DrawText.
  for (const GlyphQuad& quad : layout.quads) {
    // An index beyond the list draws nothing, though the layout still has its quad.
    if (quad.glyph || quad.sprite >= std::ssize(inlineSprites)) continue;
    const Sprite& sprite = *inlineSprites[static_cast<size_t>(quad.sprite)];
    list.AddQuads({.sprite = &sprite, .material = isGrayscale ? &grayscale : nullptr},
                  VerticesOf(quad, sprite.Uv(), Color::White().WithAlpha(alpha)));
  }
}

void TextBlock::Reparse() {
  ParseMarkup(text, isRichText, characters);
  // Marked before the callback, so an override that asks for the layout gets the new text.
  isLayoutStale = true;
  OnTextChanged();
}

}  // namespace peel
