#pragma once

#include "core/util/screen_utils.h"
#include "engine/ui/pointer.h"

namespace peel {

/// Makes the collider beside it a tap target in the world.
class ClickableSprite : public Component, public ColliderPressHandler {
 public:
  /// A press that lands on an interface element of a layer in `layerMask` does not count.
  explicit ClickableSprite(LayerMask layerMask = {}) : layerMask(layerMask) {}

  void OnClick() const { onClick.Raise(); }
  void OnColliderPressed() override {
    if (interactable && !InputUtils::IsPointerOverLayer(layerMask)) OnClick();
  }
  bool TakesPressAt(Vec2 screenPoint) const override {
    return interactable && !InputUtils::IsCustomPointerOverLayer(layerMask, screenPoint);
  }

  Signal<> onClick;
  bool interactable = true;
  LayerMask layerMask;
};

}  // namespace peel
