/*
 * Builds the footer pieces that the book cards share, a button-like plate and a progress bar, both
 * as wide as BookFooterWidth.
 */
#include "menus/books/cards/card_parts.h"

#include "core/kit/kit.h"
#include "core/widgets/progress_bar_ui.h"
#include "menus/books/book_view.h"

namespace peel::card_parts {

using namespace ui;

// Passes an empty hidden element as the icon, so that plates with and without a picture share one
// layout.
Element Plate(std::string name, std::string label, const Tone& tone) {
  return Plate(std::move(name), std::move(label), tone, Element().Hidden());
}

Element Plate(std::string name, std::string label, const Tone& tone, Element icon) {
  return Row(ChunkLayers(radius::Medium, Finish::Glossy))
      .With({std::move(icon), Line(std::move(label), style::Body.On(tone)).Name("label")})
      .Name(std::move(name))
      .Size(BookFooterWidth, PlateHeight)
      .Gap(space::Tiny)
      .Padding({space::Small, 0, space::Small, LipHeight})
      .Do(PaintChunk(tone));
}

Element Count(std::string name, const Tone& tone) {
  constexpr float Height = 68;
  return CountBar(std::move(name), tone).Size(BookFooterWidth, Height);
}

}  // namespace peel::card_parts
