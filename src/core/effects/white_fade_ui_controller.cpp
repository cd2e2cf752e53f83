/*
 * Builds a hidden white canvas on waking, and each fade then activates it and tweens its opacity.
 */
#include "core/effects/white_fade_ui_controller.h"

#include "core/animation/tween_shortcuts.h"
#include "core/kit/containers.h"
#include "core/kit/pictures.h"
#include "engine/ui/canvas_group.h"

namespace peel {

void WhiteFadeUIController::OnWake() {
  ui::ScreenCanvas("whiteFade", SortingOrder, {ui::Backdrop(ui::palette::White)})
      .Add<CanvasGroup>()
      .Into(canvasGroup)
      .Hidden()
      .Build(GetNode());
  // The canvas covers the screen, so it would otherwise catch touches meant for what lies beneath.
  canvasGroup->SetBlocksRaycasts(false);
}

void WhiteFadeUIController::FadeIn(float duration) {
  canvasGroup->SetActive(true);
  TweenShortcuts::FadeIn(canvasGroup, 1, duration);
}

void WhiteFadeUIController::FadeOut(float duration) {
  canvasGroup->SetActive(true);
  // An earlier fade may have left another opacity.
  canvasGroup->SetAlpha(1);
  TweenShortcuts::FadeOutDeactivate(canvasGroup, duration);
}

}  // namespace peel
