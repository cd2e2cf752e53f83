/*
 * Shared groundwork for layouts: it decides which children take part, where a block of them
 * starts, and how a child is anchored and sized. A placed child that changes size reports back
 * through Layouts::MarkResized, and measurements are cached by pass number.
 */
#include "engine/ui/layout/layout_group.h"

#include "engine/ui/layout/layout_element.h"

namespace peel {

bool LayoutGroup::IsPlaced(const Node& child) {
  if (!child.IsActive()) return false;
  const auto* element = child.Find<LayoutElement>();
  return !element || !element->IsEnabled() || !element->IgnoreLayout();
}

int LayoutGroup::PlacedCount() const {
  int count = 0;
  for (const auto& child : GetNode().Children()) count += IsPlaced(*child) ? 1 : 0;
  return count;
}

float LayoutGroup::StartOf(Axis axis, float length) const {
  // ChildAlignment runs row by row in threes, so its order matters here: MiddleRight is 5, giving
  // 5 % 3 = 2 halves of the spare width and 5 / 3 = 1 half of the spare height.
  const int index = static_cast<int>(alignment);
  const int halves = axis == Horizontal ? index % 3 : index / 3;
  return padding.Start(axis) + (InnerSize(axis) - length) * 0.5f * static_cast<float>(halves);
}

void LayoutGroup::Place(Node& child, Axis axis, float start, float length) {
  Anchoring placed = child.GetAnchoring();
  placed.anchorMin = placed.anchorMax = Vec2(0, 1);
  // With both anchors on one point, sizeDelta is the whole size, so the current size is copied
  // first to keep the other axis unchanged.
  placed.sizeDelta = child.Size();
  placed.sizeDelta[axis] = length;
  // Positions run upward from the top edge, hence the minus signs: start 10, length 40 and a pivot
  // of 0.5 give y = -30.
  placed.position[axis] =
      axis == Horizontal ? start + length * placed.pivot.x : -start - length * (1 - placed.pivot.y);
  child.SetAnchoring(placed);
}

void LayoutGroup::OnChildResized(Node& child) {
  if (IsEnabled() && IsPlaced(child)) Layouts::MarkResized(GetNode());
}

LayoutSize LayoutGroup::MeasureInPass(Axis axis, uint64_t pass) const {
  const size_t index = axis == Horizontal ? 0 : 1;
  // Pass numbers must start above 0, the initial mark, or an unmeasured axis would count as done.
  if (measuredPass[index] != pass) {
    measured[index] = Measure(axis);
    measuredPass[index] = pass;
  }
  return measured[index];
}

}  // namespace peel
