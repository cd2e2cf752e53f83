/*
 * Show puts up a dimmed spinner and starts a one-second routine. Hide takes the spinner down at
 * once if that routine has ended, and otherwise only notes the wish in canHide, which the routine
 * acts on at its end.
 */
#include "shell/loading/loading_overlay_controller.h"

#include "core/kit/kit.h"
#include "core/kit/parts/spin.h"
#include "engine/routine/waits.h"
#include "shell/sorting_orders.h"

namespace peel {
namespace {

constexpr double LeastSecondsShown = 1;
constexpr float SpinnerDegreesPerSecond = 360;

}  // namespace

void LoadingOverlayController::OnWake() {
  using namespace ui;
  overlay =
      ScreenCanvas(
          "LoadingOverlay", sorting::BusyOverlay,
          {Backdrop(palette::Ink.WithAlpha(0.7f)),
           Symbol("spinner", IconSize::Large).Name("spinner").Add<Spin>(SpinnerDegreesPerSecond)})
          .Hidden()
          .Build(GetNode());
}

void LoadingOverlayController::Show() {
  if (isRoutineRunning) return;
  canHide = false;
  overlay->SetActive(true);
  StartRoutine(MinimumTimeRoutine());
}

void LoadingOverlayController::Hide() {
  canHide = true;
  if (!isRoutineRunning) overlay->SetActive(false);
}

Routine LoadingOverlayController::MinimumTimeRoutine() {
  isRoutineRunning = true;
  co_await WaitSeconds(LeastSecondsShown);
  // Cleared before the call to Hide, which would otherwise only set canHide again and leave the
  // overlay up.
  isRoutineRunning = false;
  if (canHide) Hide();
}

}  // namespace peel
