/*
 * Lays out children in a row or column, one axis per call. NeedOf reduces each placed child to a
 * minimum, a preferred size and a flexible share. Measure combines these into the group's own
 * answer for the layout above, while Arrange gathers them in needs and then sets lengths and
 * positions. Along the direction children share the room; across it each is sized by itself.
 */
#include "engine/ui/layout/linear_layout.h"

#include "engine/ui/layout/fitters.h"

namespace peel {

LinearLayout::Need LinearLayout::NeedOf(const Node& child, Axis axis) const {
  // An enabled fitter that answers for this axis outranks every other setting. Equal minimum and
  // preferred sizes with no flexible share keep the child from being squeezed or stretched along
  // the row.
  if (const auto* fitter = child.Find<SizeFitter>(); fitter && fitter->IsEnabled()) {
    if (const std::optional<float> fitted = fitter->FittedSize(axis)) return {*fitted, *fitted, 0};
  }
  const float own = child.Size()[axis];
  if (!controls[axis]) return {own, own, 0};

  const LayoutSize asked = MeasureNode(child, axis);
  const float flexible = asked.flexible.value_or(expands[axis] ? 1 : 0);
  // A minimum alone does not count as asking: without a preferred size or a flexible share the
  // child keeps its own size.
  if (!asked.preferred && flexible <= 0) return {own, own, 0};
  return {asked.min.value_or(0), asked.preferred.value_or(0), flexible};
}

LayoutSize LinearLayout::Measure(Axis axis) const {
  Need total;
  int count = 0;
  // Needs add up along the direction, but across it the largest child decides.
  const auto join = [&](float a, float b) { return axis == direction ? a + b : std::max(a, b); };
  for (const auto& child : GetNode().Children()) {
    if (!IsPlaced(*child)) continue;
    const Need need = NeedOf(*child, axis);
    total = {join(total.min, need.min), join(total.preferred, need.preferred),
             join(total.flexible, need.flexible)};
    ++count;
  }
  const float extra = Padding().Total(axis) + (axis == direction ? Gaps(count) : 0);
  // No flexible share is reported as unset, not 0, so another source or the parent's expand
  // setting can still supply one.
  return {total.min + extra, total.preferred + extra,
          total.flexible > 0 ? std::optional(total.flexible) : std::nullopt};
}

void LinearLayout::Arrange(Axis axis) {
  needs.clear();
  for (const auto& child : GetNode().Children()) {
    if (IsPlaced(*child)) needs.emplace_back(*child, NeedOf(*child, axis));
  }
  if (axis == direction) return ArrangeAlong();
  ArrangeAcross(axis);
}

void LinearLayout::ArrangeAlong() {
  Need total;
  for (const auto& [child, need] : needs) {
    total = {total.min + need.min, total.preferred + need.preferred,
             total.flexible + need.flexible};
  }
  const float gaps = Gaps(static_cast<int>(needs.size()));
  const float room = InnerSize(direction) - gaps;
  // How far the room reaches from all minimums to all preferred sizes. With totals of 100 and 200
  // and a room of 150 it is 0.5, so a child needing 40 to 80 gets 60.
  const float comfort = InverseLerp(total.min, total.preferred, room);
  const float surplus = total.flexible > 0 ? std::max(0.0f, room - total.preferred) : 0;

  float start = StartOf(direction, Lerp(total.min, total.preferred, comfort) + surplus + gaps);
  for (const auto& [child, need] : needs) {
    float length = Lerp(need.min, need.preferred, comfort);
    // Shares are relative: a surplus of 60 split between flexible 1 and 2 adds 20 and 40.
    if (surplus > 0) length += surplus * need.flexible / total.flexible;
    // An empty Ref is skipped, yet its length still moves start, so the others stay where the
    // totals put them.
    if (child) Place(*child, direction, start, length);
    start += length + spacing;
  }
}

void LinearLayout::ArrangeAcross(Axis axis) {
  const float room = InnerSize(axis);
  for (const auto& [child, need] : needs) {
    // The minimum has the last word, so a child may stick out of a group that is too narrow for
    // it.
    const float length =
        std::max(need.min, need.flexible > 0 ? room : std::min(room, need.preferred));
    if (child) Place(*child, axis, StartOf(axis, length), length);
  }
}

}  // namespace peel
