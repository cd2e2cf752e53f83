/*
 * Turns an element's wishes into settings on its node, axis by axis. Apply first settles whether
 * the node has content and whether its parent's layout places it. Anchor then pins or spreads it,
 * and AskForRoom tells a linear layout what size it wants. The node must have its parent by then.
 */
#include "core/kit/parts/placement.h"

#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/linear_layout.h"

namespace peel::ui {

void Placement::Apply(Node& node) const {
  const bool hasContent = node.Find<LayoutSource>() != nullptr;
  const bool parentLaysOut = node.Parent()->Find<LayoutGroup>() != nullptr;
  const bool isInLayout = parentLaysOut && !isByHand;
  if (parentLaysOut && isByHand) node.Add<LayoutElement>().SetIgnoreLayout(true);

  std::array<FitMode, 2> fits{};
  for (const Axis axis : {Horizontal, Vertical}) {
    const Span& span = spans[axis];
    // Content sets the size only where no layout, length or margins do.
    const bool followsContent = hasContent && !isInLayout && !span.length && !span.margins;
    fits[axis] = followsContent ? FitMode::Preferred : FitMode::Unconstrained;
    Anchor(node, axis, followsContent, isInLayout);
    if (isInLayout) AskForRoom(node, axis, hasContent);
  }
  if (fits != std::array<FitMode, 2>{}) node.Add<SizeFitter>(fits[Horizontal], fits[Vertical]);
}

void Placement::Anchor(Node& node, Axis axis, bool followsContent, bool isInLayout) const {
  const Span& span = spans[axis];
  Anchoring anchoring = node.GetAnchoring();
  const bool hasNoSize = !span.length && !followsContent && !isInLayout && !isByHand;
  if (span.margins || hasNoSize) {
    const Vec2 margins = span.margins.value_or(Vec2(0));
    anchoring.anchorMin[axis] = 0;
    anchoring.anchorMax[axis] = 1;
    anchoring.pivot[axis] = span.pivot;
    anchoring.sizeDelta[axis] = -(margins.x + margins.y);
    // Margins of 10 and 30 with pivot 0.5 give a size delta of -40 and a position of -10, midway
    // between the inset edges.
    anchoring.position[axis] = Lerp(margins.x, -margins.y, span.pivot);
  } else {
    // A size that changes does so about the pivot, which must then be the point that is pinned.
    const float pivot = followsContent && isByHand ? span.hook : span.pivot;
    const float length = span.length.value_or(0);
    anchoring.anchorMin[axis] = anchoring.anchorMax[axis] = span.anchor;
    anchoring.pivot[axis] = pivot;
    anchoring.sizeDelta[axis] = length;
    // Places the pivot so that the hook lands on the offset: hook 1, pivot 0.5, length 100 and
    // offset -20 give -70, with the far end at -20.
    anchoring.position[axis] = span.offset + (pivot - span.hook) * length;
  }
  node.SetAnchoring(anchoring);
}

void Placement::AskForRoom(Node& node, Axis axis, bool hasContent) const {
  const Span& span = spans[axis];
  const auto* line = node.Parent()->Find<LinearLayout>();
  if (!line) return;
  const float flexible = std::max(span.flexible, line->Direction() == axis ? grow : stretch);
  // A plain picture asks for nothing, and so keeps whatever size its controller gives it later.
  if (flexible == 0 && !(hasContent && span.length)) return;

  LayoutElement& room = node.GetOrAdd<LayoutElement>();
  room.SetFlexible(axis, flexible);
  if (span.length || !hasContent) {
    room.SetPreferred(axis, span.length.value_or(0));
    // An element that flexes may shrink below its length; a rigid one keeps it as its minimum.
    room.SetMin(axis, flexible > 0 ? 0 : span.length);
  }
}

}  // namespace peel::ui
