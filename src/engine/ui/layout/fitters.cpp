/*
 * Both fitters find a wanted length and write it through the node's anchoring. SizeFitter takes it
 * from MeasureNode, and AspectRatioFitter from the node's width or the parent's room. A height
 * that follows the width needs the horizontal pass to come first.
 */
#include "engine/ui/layout/fitters.h"

namespace peel {
namespace {

void Resize(Node& node, Axis axis, float length) {
  const Anchoring& anchoring = node.GetAnchoring();
  const float parentLength = node.Parent() ? node.Parent()->Size()[axis] : 0;
  Vec2 sizeDelta = anchoring.sizeDelta;
  // sizeDelta is what is added to the span of the anchors: for a length of 300 under a parent of
  // 400 with anchors at 0 and 1, it is -100.
  sizeDelta[axis] = length - parentLength * (anchoring.anchorMax - anchoring.anchorMin)[axis];
  node.SetSizeDelta(sizeDelta);
}

}  // namespace

std::optional<float> SizeFitter::FittedSize(Axis axis) const {
  if (modes[axis] == FitMode::Unconstrained) return std::nullopt;
  const LayoutSize asked = MeasureNode(GetNode(), axis);
  return modes[axis] == FitMode::Min ? asked.min : asked.preferred;
}

void SizeFitter::Arrange(Axis axis) {
  if (const std::optional<float> fitted = FittedSize(axis)) Resize(GetNode(), axis, *fitted);
}

LayoutSize AspectRatioFitter::Measure(Axis axis) const {
  // Written as a negation so that NaN is refused along with zero and negative ratios.
  if (mode != AspectMode::WidthControlsHeight || axis == Horizontal || !(ratio > 0)) return {};
  const float height = GetNode().Size().x / ratio;
  return {height, height, 0};
}

void AspectRatioFitter::Arrange(Axis axis) {
  Node& node = GetNode();
  if (!(ratio > 0) || !node.Parent()) return;
  if (mode == AspectMode::WidthControlsHeight) {
    if (axis == Vertical) Resize(node, axis, node.Size().x / ratio);
    return;
  }
  const Vec2 room = node.Parent()->Size();
  // In a room of 400 by 300 with ratio 2, fitting gives 400 by 200 and enveloping 600 by 300.
  const float height = mode == AspectMode::FitInParent ? std::min(room.y, room.x / ratio)
                                                       : std::max(room.y, room.x / ratio);
  // Stretched over the parent, so that it is resized, and so fitted anew, whenever the parent is.
  node.SetAnchoring({Vec2(0), Vec2(1), node.Pivot(), Vec2(0), Vec2(height * ratio, height) - room});
}

}  // namespace peel
