/*
 * Makes text elements, all of them through Label, which adds the Text in Prepare and then applies
 * the style as a final step. The text thus exists before the placement is worked out, and
 * modifiers chained by a caller run after the style and can override it.
 */
#include "core/kit/labels.h"

#include "core/theme/art.h"
#include "engine/ui/text.h"

namespace peel::ui {

Element Label(std::string text, const TextStyle& style) {
  return Element("text")
      .Prepare([text = std::move(text)](Node& node) {
        node.Add<Text>(text).SetInlineSprites({IconSprite("key")});
      })
      .Style(style);
}

Element Title(std::string text) { return Label(std::move(text), style::Title).Name("title"); }
Element Heading(std::string text) { return Label(std::move(text), style::Heading); }
Element Body(std::string text) { return Label(std::move(text), style::Body); }
Element Caption(std::string text) { return Label(std::move(text), style::Caption); }

// Takes size and the rest from `style`, and its colours for an ink ground from On.
Element LightLabel(std::string text, const TextStyle& style) {
  return Label(std::move(text), style.On(tone::Ink));
}

Element Line(std::string text, const TextStyle& style) {
  return Label(std::move(text), style).Edit<Text>([](Text& label) { label.SetWrap(false); });
}

}  // namespace peel::ui
