/*
 * Closes the nested book when a press that began on the button is also released on it.
 * isMouseInside marks such a press: leaving the collider clears it, so a later release does
 * nothing.
 */
#include "puzzle/board/nested_book_close_button.h"

#include "core/util/screen_utils.h"
#include "engine/tween/tweens.h"
#include "puzzle/board/board_host.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

constexpr float RestScale = 1.3f;
constexpr float PressedScale = 1.4f;
constexpr float ScaleSeconds = 0.2f;

}  // namespace

void NestedBookCloseButton::OnStart() { GetNode().SetScale(RestScale); }

void NestedBookCloseButton::OnColliderPressed() {
  // A button of the interface in front of it, such as one of the right-hand column, takes the press
  // alone.
  if (!interactable || InputUtils::IsPointerOverLayer(Layer::UI())) return;
  isMouseInside = true;
  TibController::PlayClickSound();
  // A shrink still running from the last release would otherwise fight this tween over the scale.
  KillTweens(*this);
  TweenScale(*this, PressedScale, ScaleSeconds).Ease(Ease::OutBack);
}

// Applies the same two conditions as OnColliderPressed, but for a given point.
bool NestedBookCloseButton::TakesPressAt(Vec2 screenPoint) const {
  return interactable && !InputUtils::IsCustomPointerOverLayer(Layer::UI(), screenPoint);
}

void NestedBookCloseButton::OnColliderReleased() {
  if (!isMouseInside) return;
  Relax();
  // Checked again because the button may have been switched off while held; it then shrinks back
  // but closes nothing.
  if (interactable) BoardHost::Get().CloseNestedBook();
}

void NestedBookCloseButton::OnColliderExited() {
  if (isMouseInside) Relax();
}

void NestedBookCloseButton::Relax() {
  isMouseInside = false;
  KillTweens(*this);
  TweenScale(*this, RestScale, ScaleSeconds).Ease(Ease::InBack);
}

}  // namespace peel
