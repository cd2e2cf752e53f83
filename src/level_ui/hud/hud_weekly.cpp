/*
 * Builds the score, timer and combo widgets of a weekly level and drives their text, colour and
 * tweens. The three builder functions store their widgets in the view, and the HudWeekly methods
 * then work through those references. Pulses can interrupt one another, so the methods kill what
 * is running and restore the resting scale or colour before they start anew. A single flag links
 * pulsing and hiding the combo, which lets the hide be requested repeatedly.
 */
#include "level_ui/hud/hud_weekly.h"

#include "core/animation/tween_shortcuts.h"
#include "core/kit/kit.h"
#include "puzzle/game_controller.h"
#include "puzzle/modes/weekly_game.h"

namespace peel {
namespace {

using namespace ui;

constexpr Vec2 GaugeSize{330, 100};
constexpr Vec2 ComboBarSize{480, 48};
constexpr Vec2 ComboTextSize{170, 110};
constexpr TextStyle GaugeStyle = style::Heading;
constexpr Color ColorTextWarning = palette::Red;

constexpr float PulseSeconds = 0.25f;
constexpr Punch OneSwing{.vibrato = 1, .elasticity = 0};
constexpr float ComboPulse = 0.4f;
constexpr float ComboHideSeconds = 0.1f;
constexpr float ScorePulse = 0.3f;
// With the punch before it, one pulse of the score takes 0.25 + 0.075 = 0.325 seconds.
constexpr float ScorePulseRest = 0.075f;
constexpr float FinalScoreRest = 0.6f;
constexpr float WarningSeconds = 0.35f;

constexpr float RingDegrees = 20;
constexpr float RingSeconds = 1;
constexpr Punch Ring{.vibrato = 6, .elasticity = 0.5f};
constexpr float RingInterval = 5;

// The white pill lies 6 units inside the edge pill on every side, which leaves a rim. Both start a
// little in from the left, so the icon, flush with the left end, sticks out past them. The text
// begins where the icon's width ends.
Element Gauge(Element icon, Element text) {
  return Stack{Shape(palette::Edge, radius::Pill).Fill({space::Small, 0, 0, 0}),
               Shape(palette::White, radius::Pill).Fill({space::Small + 6, 6, 6, 6}),
               text.Fill({IconSize::Medium, 0, space::Small, 0}),
               icon.CenteredAt(anchor::Left, {IconSize::Medium / 2, 0})}
      .Size(GaugeSize);
}

// Rings are 5 seconds apart from start to start, so a ring of 1 second leaves 4 seconds of rest.
// The end of play is noticed only between waits, which lets a ring already begun finish.
Routine ClockRoutine(Ref<Image> clock) {
  while (!GameController::Instance()->HasSimulationCompleted()) {
    PunchRotation(clock, RingDegrees, RingSeconds, Ring);
    co_await WaitSeconds(RingInterval);
  }
}

}  // namespace

// ---- The widgets

Element WeeklyScore(HudWeeklyView& view) {
  return Gauge(Icon("trophy"), Line("0", GaugeStyle).Name("scoreText").Into(view.scoreText));
}

Element WeeklyTimer(HudWeeklyView& view) {
  return Gauge(Icon("alarm-clock").Into(view.iconTimerClock),
               Line("", GaugeStyle).Name("timerText").Into(view.timerText));
}

Element WeeklyCombo(HudWeeklyView& view) {
  // Centring the text half its width (170 / 2 = 85) beyond the bar's right end makes its box begin
  // just where the bar stops.
  const Element multiplier = Line("", style::Title.On(tone::Orange))
                                 .Name("comboText")
                                 .Size(ComboTextSize)
                                 .CenteredAt(anchor::Right, {ComboTextSize.x / 2, 0})
                                 .Into(view.comboText);
  return ProgressBar("comboFillBar", 0, tone::Orange)
      .Size(ComboBarSize)
      .Into(view.comboFillBar)
      .With(multiplier)
      .CenteredAt(anchor::Bottom, {0, -space::Large});
}

void HudWeekly::SetActiveWeeklyTournamentUI(bool isActive) {
  bars.weekly.layoutGroup->SetActive(isActive);
  bars.general.layoutGroup->SetActive(!isActive);
  if (isActive) AnimateTimerClock();
}

// ---- The score

void HudWeekly::SetScoreText(int score) { view.scoreText->SetText(std::to_string(score)); }

// The countdown, the score's climb and a repeating pulse run side by side for `duration`. The
// routine itself only waits, so a caller that awaits it resumes 0.6 seconds after the count ends:
// 2.6 seconds for a duration of 2.
Routine HudWeekly::AnimateCalculateFinalScore(float currTime, int currScore, int targetScore,
                                              float duration) {
  const Ref<Text> score = view.scoreText;
  TweenValue(score, currTime, 0.0f, duration,
             [this](float time) { SetTimerText(WeeklyGame::FormatTimer(time)); });
  // Loops without end, so the count's completion has to kill it. With a duration of 2, six pulses
  // take 1.95 seconds and the kill lands inside the seventh, which is why the scale is set back to
  // 1 there.
  const Sequence pulse =
      MakeSequence(score)
          .Append(PunchScale(score, ScorePulse, PulseSeconds, OneSwing).Ease(Ease::OutBack))
          .AppendInterval(ScorePulseRest)
          .Loops(Forever);
  // The tween counts in 64 bits while the score text takes an int, hence the saturation.
  TweenCount(score, currScore, targetScore, duration, [this](int64_t value) {
    SetScoreText(SaturateToInt(value));
  }).OnComplete([score, pulse] {
    pulse.Kill();
    score->GetNode().SetScale(1);
  });
  co_await WaitSeconds(duration + FinalScoreRest);
}

// ---- The combo

void HudWeekly::SetComboText(int comboMultiplier) {
  view.comboText->SetText(std::to_string(comboMultiplier) + "x");
}

// A pulse may arrive during an earlier pulse or during the shrinking of a hide. Resetting the
// scale keeps the punch from starting at a half-shrunk size, and clearing the flag lets the next
// hide animate again.
void HudWeekly::PulsateComboText() {
  isHideComboText = false;
  KillTweens(view.comboText);
  view.comboText->GetNode().SetScale(1);
  PunchScale(view.comboText, ComboPulse, PulseSeconds, OneSwing).Ease(Ease::OutBack);
}

void HudWeekly::HideComboText() {
  // The exchange returns the old value while setting the flag, so repeated calls stop here until a
  // pulse clears it.
  if (std::exchange(isHideComboText, true)) return;
  TweenShortcuts::ScaleOut(view.comboText, ComboHideSeconds);
}

const Node& HudWeekly::ComboBar() const { return view.comboFillBar->GetNode(); }

void HudWeekly::SetComboFillAmount(float amount) {
  view.comboFillBar->SetValueWithoutNotify(amount);
}

// ---- The clock

void HudWeekly::SetTimerText(const std::string& text) { view.timerText->SetText(text); }

void HudWeekly::AnimateWarningTimerText() {
  // Starting from the middle of another flash would end on that colour for good.
  ResetTimerTextColor();
  // The first loop goes to the warning colour and the second returns, 0.7 seconds in all.
  TweenColor(view.timerText, ColorTextWarning, WarningSeconds)
      .Ease(Ease::Linear)
      .Loops(2, LoopType::Yoyo);
}

void HudWeekly::ResetTimerTextColor() {
  KillOwnTweens(view.timerText);
  // The colour the timer was built with, so this is its resting state.
  view.timerText->SetColor(GaugeStyle.color);
}

void HudWeekly::AnimateTimerClock() {
  view.iconTimerClock->StartRoutine(ClockRoutine(view.iconTimerClock));
}

}  // namespace peel
