#pragma once

#include "core/animation/tween_shortcuts.h"
#include "core/kit/popup.h"
#include "engine/ui/controls/button.h"

// The menu's popups bring their close button in after the window.
namespace peel {

inline void WithdrawCloseButton(const ui::PopupFrame& popup) {
  KillTweens(popup.buttonClose);
  popup.buttonClose->SetActive(false);
}

/// It takes taps once it has arrived.
inline void ScaleInCloseButton(const ui::PopupFrame& popup) {
  const Ref<Button> button = popup.buttonClose;
  button->SetInteractable(false);
  TweenShortcuts::ScaleIn(button, ui::PopInSeconds).OnComplete([button] {
    button->SetInteractable(true);
  });
}

}  // namespace peel
