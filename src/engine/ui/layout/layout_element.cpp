#include "engine/ui/layout/layout_element.h"

namespace peel {

void LayoutElement::SetPreferredSize(Vec2 size) {
  for (const Axis axis : {Horizontal, Vertical}) SetPreferred(axis, size[axis]);
}

void LayoutElement::SetFixedSize(Vec2 size) {
  SetPreferredSize(size);
  for (const Axis axis : {Horizontal, Vertical}) {
    SetMin(axis, size[axis]);
    SetFlexible(axis, 0);
  }
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
  if (std::exchange(ignoreLayout, ignore) != ignore && IsAwake()) MarkDirty();
}

void LayoutElement::Change(std::optional<float>& setting, std::optional<float> value) {
  if (std::exchange(setting, value) != value && IsAwake()) MarkDirty();
}

void LayoutElement::MarkDirty() {
  Layouts::MarkDirty(GetNode());
  // An ignored node is no longer part of the layout that has to close up behind it.
  if (ignoreLayout && GetNode().Parent()) Layouts::MarkDirty(*GetNode().Parent());
}

}  // namespace peel
