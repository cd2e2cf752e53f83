#pragma once

#include "core/animation/tween_shortcuts.h"
#include "core/kit/popup.h"

namespace peel {

/// How long the page dims before the window of a staged popup comes.
inline constexpr float StagedWindowDelay = 0.15f;

/// Shows a popup in two stages: first its overlay, then its window, whose tween is the answer.
inline Tween ShowStaged(ui::PopupFrame& popup) {
  popup.Show();
  popup.window->SetActive(false);
  return TweenShortcuts::ScaleIn(popup.window, ui::PopInSeconds).Delay(StagedWindowDelay);
}

}  // namespace peel
