/*
 * Builds a text graphic and reports its measured size to layouts as a preference with no minimum.
 */
#include "engine/ui/text.h"

namespace peel {

Text::Text(std::string_view text, const TextFormat& format, Color color) {
  SetFormat(format);
  SetText(text);
  SetColor(color);
  SetRaycastTarget(false);
}

LayoutSize Text::Measure(Axis axis) const {
  const Vec2 size = axis == Horizontal ? MeasureText() : MeasureText(GetNode().Size().x);
  return {.min = 0, .preferred = size[axis]};
}

void Text::OnTextChanged() {
  // A change while disabled can be skipped, because OnEnable calls this again.
  if (IsActiveAndEnabled()) Layouts::MarkDirty(GetNode());
}

}  // namespace peel
