/*
 * Runs both directions of a fade through one routine, FadeTo, where `isFadingIn` gives the sign of
 * each step and `fading` tells whether a run is under way. Raycasts are blocked from the start of
 * a show and let through from the start of a hide.
 */
#include "core/widgets/fade_controller.h"

#include "engine/base/clock.h"
#include "engine/routine/waits.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas_group.h"

namespace peel {
namespace {

constexpr float AlphaPerSecond = 4;

}  // namespace

void FadeController::ShowFade(Callback<> action, int delayInFrames) {
  if (fading.IsRunning() && isFadingIn) return;
  isFadingIn = true;
  CanvasGroup& group = GetNode().Get<CanvasGroup>();
  group.SetBlocksRaycasts(true);
  // A panel caught while fading out keeps its alpha and turns round from there.
  if (!IsActive()) group.SetAlpha(0);
  SetActive(true);
  RestartRoutine(fading, FadeTo(1, std::move(action), delayInFrames));
}

void FadeController::HideFade(Callback<> action, int delayInFrames) {
  if (!IsActive() || (fading.IsRunning() && !isFadingIn)) return;
  isFadingIn = false;
  CanvasGroup& group = GetNode().Get<CanvasGroup>();
  group.SetAlpha(1);
  group.SetBlocksRaycasts(false);
  RestartRoutine(fading, FadeTo(0, std::move(action), delayInFrames));
}

Routine FadeController::FadeTo(float alpha, Callback<> action, int delayInFrames) {
  CanvasGroup& group = GetNode().Get<CanvasGroup>();
  co_await WaitFrames(delayInFrames);
  while (group.Alpha() != alpha) {
    co_await NextFrame();
    const float step = AlphaPerSecond * Clock::Get().RealDeltaTime();
    group.SetAlpha(group.Alpha() + (isFadingIn ? step : -step));
  }
  // Cleared before the action, which may itself start a fade: ShowFade would otherwise take this
  // run for a live one and return. The test after the action then leaves the panel active.
  fading = {};
  action();
  if (!isFadingIn && !fading.IsRunning()) SetActive(false);
}

}  // namespace peel
