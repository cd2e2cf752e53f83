/*
 * Turns pointer events into held and hovered flags, and raises `onStateChanged` when the switch or
 * the pressed result they add up to flips.
 */
#include "engine/ui/controls/control.h"

#include "engine/ui/canvas_state.h"

namespace peel {

void Control::SetInteractable(bool newInteractable) {
  if (std::exchange(interactable, newInteractable) != newInteractable) onStateChanged.Raise();
}

bool Control::IsInteractable() const {
  return interactable && IsActiveAndEnabled() && CanvasState::At(GetNode()).isInteractable;
}

// A press that lands while the control is off leaves `isHeld` false, so switching it on under the
// finger does not make it look pressed.
void Control::OnPointerDown(const PointerEvent&) { SetTouch(IsInteractable(), true); }
void Control::OnPointerUp(const PointerEvent&) { SetTouch(false, isHovered); }
void Control::OnPointerEnter(const PointerEvent&) { SetTouch(isHeld, true); }
void Control::OnPointerExit(const PointerEvent&) { SetTouch(isHeld, false); }

// It would never hear of the finger lifting.
void Control::OnDisable() { SetTouch(false, false); }

void Control::SetTouch(bool held, bool hovered) {
  const bool wasPressed = IsPressed();
  isHeld = held;
  isHovered = hovered;
  if (IsPressed() != wasPressed) onStateChanged.Raise();
}

}  // namespace peel
