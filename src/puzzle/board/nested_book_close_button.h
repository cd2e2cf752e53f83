#pragma once

#include "engine/ui/pointer.h"

namespace peel {

/// The button on the corner of a nested book that closes it.
class NestedBookCloseButton : public Component, public ColliderPressHandler {
 public:
  void SetInteractable(bool value) { interactable = value; }

  void OnColliderPressed() override;
  void OnColliderReleased() override;
  void OnColliderExited() override;
  bool TakesPressAt(Vec2 screenPoint) const override;

 private:
  void OnStart() override;
  void Relax();

  bool interactable = false;
  bool isMouseInside = false;
};

}  // namespace peel
