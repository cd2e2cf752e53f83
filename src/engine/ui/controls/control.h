#pragma once

#include "engine/ui/pointer.h"

namespace peel {

/// Base of what the player operates. It needs a graphic on or below its node to be touched through.
/// It has no look of its own: a skin listens to `onStateChanged`.
class Control : public Component, public PressHandler, public HoverHandler {
 public:
  /// Raised when Interactable or IsPressed has changed.
  Signal<> onStateChanged;

  /// Its own switch. A control that is off still stops touches.
  bool Interactable() const { return interactable; }
  void SetInteractable(bool newInteractable);
  /// Whether it answers now: it is enabled, switched on, and so is every group above it.
  bool IsInteractable() const;
  /// Whether a finger that came down on it is still over it.
  bool IsPressed() const { return isHeld && isHovered && interactable; }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerEnter(const PointerEvent& event) override;
  void OnPointerExit(const PointerEvent& event) override;

 protected:
  Control() = default;
  /// A copy is not being touched.
  Control(const Control& original) : Component(original), interactable(original.interactable) {}

  void OnDisable() override;

 private:
  void SetTouch(bool held, bool hovered);

  bool interactable = true;
  bool isHeld = false;
  bool isHovered = false;
};

}  // namespace peel
