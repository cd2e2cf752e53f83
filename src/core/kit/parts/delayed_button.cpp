/*
 * Keeps a button hidden and dead to presses until a delayed pop-in has finished.
 */
#include "core/kit/parts/delayed_button.h"

#include "core/animation/tween_shortcuts.h"
#include "core/theme/theme.h"
#include "engine/ui/controls/button.h"

namespace peel::ui {

void DelayedButton::RevealAfter(float seconds) {
  Conceal();
  reveal = TweenShortcuts::ScaleIn(*this, PopInSeconds).Delay(seconds).OnComplete([this] {
    GetNode().Get<Button>().SetInteractable(true);
  });
}

void DelayedButton::Conceal() {
  // A reveal left running would switch the button on after it was hidden.
  reveal.Kill();
  GetNode().Get<Button>().SetInteractable(false);
  SetActive(false);
}

}  // namespace peel::ui
