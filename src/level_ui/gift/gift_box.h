#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace peel {

/// A present that stands on the page in rays of light, and wobbles until it is tapped.
class GiftBox : public Component {
 public:
  /// A hidden one below `parent`.
  static GiftBox& Create(Node& parent);

  explicit GiftBox(Ref<Node> picture) : picture(picture) {}

  Signal<>& OnClick() const;

  /// The box's size on the page as it stands, without its rays.
  static Vec2 Extent();

  /// Jumps up at that place, even when it stood elsewhere.
  void PopUp(Vec2 worldPosition);
  void Hide(bool withAnim);

 private:
  void StopMoving();

  Ref<Node> picture;
  Sequence shakeSequence;
};

}  // namespace peel
