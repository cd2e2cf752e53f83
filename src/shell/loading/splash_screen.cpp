/*
 * Builds the splash canvas on waking, then on start pops the logo and schedules the fade that
 * deactivates the canvas, which is what IsFinished looks for.
 */
#include "shell/loading/splash_screen.h"

#include "core/animation/tween_shortcuts.h"
#include "core/kit/kit.h"
#include "shell/loading/logo.h"
#include "shell/sorting_orders.h"

namespace peel {
namespace {

constexpr float PopSeconds = 0.35f;
constexpr float ShownSeconds = 0.5f;
constexpr float FadeSeconds = 0.2f;

}  // namespace

void SplashScreen::OnWake() {
  canvas = ui::ScreenCanvas(
               "Splash", sorting::Splash,
               {ui::Backdrop(ui::palette::Night), ui::Logo(/*usesSplashIcons=*/true).Into(logo)})
               .Add<CanvasGroup>()
               .Build(GetNode());
}

void SplashScreen::OnStart() {
  TweenShortcuts::ScaleIn(logo, PopSeconds, 0.6f);
  // The delay outlasts the pop by 0.15 seconds, and the canvas goes about 0.7 seconds after the
  // start.
  TweenShortcuts::FadeOutDeactivate(canvas->Get<CanvasGroup>(), FadeSeconds).Delay(ShownSeconds);
}

}  // namespace peel
