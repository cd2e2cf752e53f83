#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/render/renderer.h"

namespace peel {

class Node;
class SpriteRenderer;
struct HandPose;

/// A pointing hand drawn on the page, among the stickers: a node that moves and scales, holding
/// the picture that fades. Its fingertip is where the node is.
struct PageHand {
  Ref<Node> handContainer;
  Ref<SpriteRenderer> iconHand;

  /// Hidden, below `parent`.
  static PageHand Create(Node& parent, int sortingOrder,
                         SortingLayer layer = SortingLayer::NestedBook);

  /// At a world position, scaled for the camera's zoom.
  void Show(const HandPose& pose, Vec2 position) const;
  void Hide() const;
};

}  // namespace peel
