#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/sprite.h"
#include "engine/text/text_layout.h"

namespace peel {

class DrawList;

/// What interface text and world text share: the words, how they are set, and their geometry,
/// which is worked out again only after a change. markup.h lists the tags.
class TextBlock {
 public:
  /// The width of an outline, in ems, that suits text on colour.
  static constexpr float StandardOutline = 0.09f;

  const std::string& GetText() const { return text; }
  void SetText(std::string_view newText);
  /// Keeps room for a text of that many bytes, so that a change to one as long, over a screen
  /// that lies still, is set and drawn without allocating.
  void Reserve(size_t length);
  /// The characters that show, without the tags.
  std::string PlainText() const;

  /// Switch tags off for anything that a player wrote.
  bool IsRichText() const { return isRichText; }
  void SetRichText(bool readTags);
  /// The pictures that `<sprite=N/>` draws.
  void SetInlineSprites(std::vector<SpritePtr> sprites) { inlineSprites = std::move(sprites); }

  const TextFormat& Format() const { return format; }
  void SetFormat(const TextFormat& newFormat);
  /// With auto-size on, this is the largest size.
  float FontSize() const { return format.fontSize; }
  void SetFontSize(float size) { Change(&TextFormat::fontSize, size); }
  /// Lets the text shrink to fit its box, down to that size; 0 switches auto-size off.
  void SetAutoSize(float minFontSize) { Change(&TextFormat::minFontSize, minFontSize); }
  void SetAlignment(TextAlign align) { Change(&TextFormat::align, align); }
  void SetVerticalAlignment(TextVerticalAlign align) { Change(&TextFormat::verticalAlign, align); }
  void SetWrap(bool wrap) { Change(&TextFormat::wrap, wrap); }
  void SetEllipsis(bool ellipsis) { Change(&TextFormat::ellipsis, ellipsis); }

  Color OutlineColor() const { return outlineColor; }
  void SetOutlineColor(Color color) { outlineColor = color; }
  /// In ems; 0 is no outline.
  float OutlineWidth() const { return outlineWidth; }
  void SetOutlineWidth(float ems) { outlineWidth = ems; }
  void SetOutline(Color color, float ems = StandardOutline);

  bool IsGrayscale() const { return isGrayscale; }
  void SetGrayscale(bool grayscale) { isGrayscale = grayscale; }

  /// The size that the text asks for when its lines may be `width` wide.
  Vec2 MeasureText(float width = std::numeric_limits<float>::infinity()) const;
  /// The text as it stands in its box, in its node's space.
  const TextLayout& Typeset() const;
  /// The visible characters, for an effect to move or fade. Edits last until the text, its format
  /// or its box changes, or until ResetQuads.
  std::span<GlyphQuad> Quads();
  void ResetQuads() { isLayoutStale = true; }
  /// Where a caret after the last character stands, on the baseline.
  Vec2 EndOfText() const { return Typeset().end; }
  /// Whether some of the text lies outside its box.
  bool Overflows() const { return Typeset().overflows; }

 protected:
  TextBlock() = default;
  TextBlock(const TextBlock&) = default;
  ~TextBlock() = default;

  virtual Rect TextBox() const = 0;
  /// The text may now ask for another size.
  virtual void OnTextChanged() {}

  void DrawText(DrawList& list, Color color) const;
  Rect DrawnBounds() const;

 private:
  template <class T>
  void Change(T TextFormat::*field, T value) {
    TextFormat changed = format;
    changed.*field = value;
    SetFormat(changed);
  }
  void Reparse();
  void DrawInlineSprites(DrawList& list, float alpha) const;

  std::string text;
  std::vector<StyledCharacter> characters;
  std::vector<SpritePtr> inlineSprites;
  TextFormat format;
  Color outlineColor = Color::Black();
  float outlineWidth = 0;
  bool isRichText = true;
  bool isGrayscale = false;

  mutable TextLayout layout;
  mutable Rect layoutBox;
  mutable bool isLayoutStale = true;
};

}  // namespace peel
