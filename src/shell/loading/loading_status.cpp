/*
 * Builds the progress bar and the information line on the page's canvas, then shows, fills and
 * hides them on request. For a load, ShowBar empties the bar, FillAlong sets it from a curve and
 * FillToEnd carries on from the value it finds. The bar and the line are independent of each
 * other, and each has its own pulsing text.
 */
#include "shell/loading/loading_status.h"

#include "core/animation/tween_shortcuts.h"
#include "core/kit/kit.h"
#include "engine/base/clock.h"
#include "engine/routine/waits.h"
#include "engine/ui/safe_area.h"

namespace peel {
namespace {

constexpr float BarFadeSeconds = 0.75f;
constexpr float PulseSeconds = 0.75f;
constexpr float InfoFadeInSeconds = 0.1f;
constexpr float InfoFadeOutSeconds = 0.25f;
/// The information line's height in the safe area, with a banner below that and without.
constexpr float InfoAboveBanner = 50;
constexpr float InfoAboveEdge = 195;

void Pulse(Text& text, float from, float to) {
  // A pulse loops forever, so an earlier one has to be killed or both would set the same text's
  // opacity.
  KillOwnTweens(text);
  TweenFade(text, to, PulseSeconds)
      .From(from)
      .Ease(Ease::Linear)
      .Loops(Forever, LoopType::Yoyo)
      .Unscaled();
}

}  // namespace

LoadingStatus& LoadingStatus::Build(Node& canvas) {
  using namespace ui;
  LoadingStatus& status = canvas.Add<LoadingStatus>();
  InSafeArea({
                 Column{Body("").Name("downloadText").Into(status.downloadText),
                        ProgressBar("downloadProgressBar")
                            .Size(860, 84)
                            .Into(status.downloadProgressBar)
                            .Part("label", status.downloadProgressText)}
                     .Name("downloadStatus")
                     .At(anchor::Bottom, {0, 150})
                     .Add<CanvasGroup>()
                     .Into(status.downloadStatus)
                     .Hidden(),
                 Body("")
                     .Name("infoText")
                     .Width(PopupWidth)
                     .At(anchor::Bottom)
                     .Hidden()
                     .Into(status.infoText),
             })
      .Build(canvas);
  return status;
}

void LoadingStatus::ShowBar(std::string caption) {
  SetProgress(0);
  downloadStatus->SetActive(true);
  TweenShortcuts::FadeIn(downloadStatus, 1, BarFadeSeconds);
  downloadText->SetText(std::move(caption));
  Pulse(*downloadText, 0, 1);
}

void LoadingStatus::FadeOutBar() {
  if (!downloadStatus->IsActive()) return;
  // The bar stays active until the fade completes, and only then does HideBar deactivate it and
  // end the caption's pulse.
  TweenShortcuts::FadeOut(downloadStatus, BarFadeSeconds).OnComplete([this] { HideBar(); });
}

void LoadingStatus::HideBar() {
  // Also stops a fade that is still under way, so its completion can't act on a bar that has been
  // shown again.
  KillOwnTweens(downloadStatus);
  KillOwnTweens(downloadText);
  downloadStatus->SetActive(false);
}

// Time is added before the curve is read, so the last step reads it at the end or slightly past:
// with 3 seconds, 2.99 plus a frame of 0.02 gives 3.01 / 3. With zero seconds the loop is skipped,
// and the division with it.
Routine LoadingStatus::FillAlong(AnimationCurve curve, float seconds) {
  for (float time = 0; time < seconds;) {
    time += Clock::Get().RealDeltaTime();
    SetProgress(curve.Evaluate(time / seconds));
    co_await NextFrame();
  }
}

Routine LoadingStatus::FillToEnd() {
  while (downloadProgressBar->Value() < 1) {
    // The bar gains its whole length in one second of game time, so from 0.8 it needs about 0.2
    // seconds.
    SetProgress(downloadProgressBar->Value() + Clock::Get().DeltaTime());
    co_await NextFrame();
  }
}

void LoadingStatus::SetProgress(float value) {
  downloadProgressBar->SetValue(value);
  // Reads the value back from the bar, so the label agrees with what the bar holds. Rounding up
  // turns 0.424 into 43%, and shows 100% from just above 0.99.
  const int percent = CeilToInt(downloadProgressBar->Value() * 100);
  downloadProgressText->SetText(std::to_string(percent) + "%");
}

Routine LoadingStatus::ShowInformation(std::string text) {
  const bool hasBanner = SafeArea::GlobalSafeAreaPadding().y > 0;
  infoText->GetNode().SetAnchoredPosition({0, hasBanner ? InfoAboveBanner : InfoAboveEdge});
  infoText->SetText(std::move(text));
  infoText->SetActive(true);
  co_await TweenShortcuts::FadeIn(infoText, 1, InfoFadeInSeconds).Delay(InfoFadeInSeconds);
  // Begins at full opacity, where the fade-in ended, so the line doesn't jump.
  Pulse(*infoText, 1, 0.5f);
}

void LoadingStatus::HideInformation() {
  // The page asks for this whenever it turns away, even if no line was shown.
  if (infoText->IsActive()) TweenShortcuts::FadeOutDeactivate(infoText, InfoFadeOutSeconds);
}

}  // namespace peel
