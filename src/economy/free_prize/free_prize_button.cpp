/*
 * Builds the star counter and keeps its face in step with the stars and the claims. StarCounter
 * lays the three faces over one another under fixed names, and OnStart finds them by those names.
 * Refresh is the one place that picks the face and sets the bar's exact range and value. Star
 * changes reach it through a short fill, while opened gifts and re-enabling call it directly.
 * TurnTo then plays the change of face.
 */
#include "economy/free_prize/free_prize_button.h"

#include "core/animation/tween_sequences.h"
#include "core/animation/tween_shortcuts.h"
#include "core/kit/kit.h"
#include "core/player/user_data.h"
#include "economy/counters/currency_panels.h"
#include "economy/free_prize/free_prize_bars.h"
#include "economy/free_prize/free_prize_popup_ui_controller.h"
#include "engine/base/clock.h"

namespace peel {
namespace {

constexpr Vec2 Size{320, 96};
constexpr float GiftSize = 84;
constexpr float Seconds = 0.25f;
constexpr float PulseScale = 1.5f;

FreePrizeController& Prize() { return *FreePrizeController::Instance(); }

}  // namespace

ui::Element StarCounter(std::string name, FreePrizeButtonOptions options) {
  using namespace ui;
  // Each face runs from under the star to under the gift.
  constexpr Margins FaceMargins{64, 8, 24, 8};
  // The label's right inset keeps its words clear of the gift: 84 - 24 = 60 in the normal layout.
  // In version 3 the gift is hidden on these two faces, so a tiny inset is enough.
  const float end = options.isVersion3 ? space::Tiny : GiftSize - FaceMargins.right;
  const auto worded = [&](std::string faceName, const Tone& tone, std::string label) {
    return Stack{
        Shape(tone.face, radius::Pill).Fill(),
        Line(std::move(label), style::Caption.On(tone)).Name("label").Fill({40, 0, end, 0})}
        .Name(std::move(faceName))
        .Fill(FaceMargins)
        .Hidden();
  };
  const Element counter = Stack{ProgressBar("progressBar", 0, tone::Gold).Fill(FaceMargins),
                                worded("rectClaimButton", tone::Green, "Claim"),
                                worded("rectCountdown", tone::Plum, ""),
                                Icon("star").At(anchor::Left),
                                Icon("wrapped-gift", GiftSize)
                                    .Name("rectIcon")
                                    .CenteredAt(anchor::Right, {-GiftSize / 2, 4}),
                                Badge("!").Name("claimNotification").Hidden()}
                              .Name("panelStar")
                              .Size(Size);
  return Tappable(std::move(name), counter)
      .Do([](Node& node) { node.Add<PanelStarCurrency>().marker = PartOf(node, "icon"); })
      .Add<FreePrizeButton>(options);
}

void FreePrizeButton::OnStart() {
  Node& node = GetNode();
  progressBar = ui::PartOf(node, "progressBar").Get<Slider>();
  textStars = ui::PartOf(progressBar->GetNode(), "label").Get<Text>();
  rectIcon = ui::PartOf(node, "rectIcon");
  rectClaimButton = ui::PartOf(node, "rectClaimButton");
  claimNotification = ui::PartOf(node, "claimNotification");
  rectCountdown = ui::PartOf(node, "rectCountdown");
  countdownTimeButtonText = ui::PartOf(*rectCountdown, "label").Get<Text>();

  node.Get<Button>().onClick.Connect(this, [this] { ShowPopUp(); });
  UserData::onChangedStarsCount.Connect(this, &FreePrizeButton::OnStarsChanged);
  FreePrizePopupUIController::Instance()->onFinishOpeningGift.Connect(this,
                                                                      &FreePrizeButton::Refresh);
  // The tiers are counted before the first Refresh, which reads the claim count. Setting
  // currentTier beforehand keeps that Refresh from taking the first tier for a new one and scaling
  // the bar in.
  Prize().CheckFreePrizeTier();
  currentTier = Prize().GetClaimTier();
  Refresh();
}

void FreePrizeButton::OnEnable() {
  // progressBar is set in OnStart, so an enabling that comes earlier does nothing here.
  if (progressBar) Refresh();
}

void FreePrizeButton::ShowPopUp() const { FreePrizePopupUIController::Instance()->ShowPopup(); }

void FreePrizeButton::OnStarsChanged() {
  // A hidden button catches up when it is shown again.
  if (!IsActiveInHierarchy()) return;
  textStars->SetText(std::to_string(UserData::GetStarsCount()));
  RestartRoutine(filling, FillRoutine());
}

Routine FreePrizeButton::FillRoutine() {
  // This aims within currentTier, the tier that the bar's range was last set for. A new tier takes
  // effect only in the Refresh at the end.
  const float target = FreePrizeBars::ForTier(currentTier, UserData::GetStarsCount()).value;
  for (float time = 0; time < Seconds; time += Clock::Get().DeltaTime()) {
    // Each step starts from where the bar stands now, not from where the fill began, so a
    // restarted fill goes on without a jump. The last step may fall short of the target, which
    // Refresh then sets exactly.
    progressBar->SetValue(std::lerp(progressBar->Value(), target, time / Seconds));
    co_await NextFrame();
  }
  Refresh();
}

Routine FreePrizeButton::CountdownRoutine() {
  // Refresh starts this for whichever face is up. It ends at once on the other two faces, and
  // after a change of face at its next wake.
  while (face == Face::Countdown) {
    countdownTimeButtonText->SetText(options.isTimeSimplified
                                         ? Prize().CountdownSimplifiedTimeFormatted()
                                         : Prize().CountdownTimeFormatted());
    co_await WaitSeconds(1);
  }
}

void FreePrizeButton::Refresh() {
  const int stars = UserData::GetStarsCount();
  const PrizeTier tier = Prize().GetClaimTier();
  const FreePrizeBars::TierBar bar = FreePrizeBars::ForTier(tier, stars);
  progressBar->SetRange(0, bar.max);
  progressBar->SetValue(bar.value);
  textStars->SetText(std::to_string(stars));

  // The claimed third tier is asked first, so the countdown wins over a claim count that is still
  // above zero.
  const Face next = FreePrizeController::HasClaimedTier3() ? Face::Countdown
                    : Prize().CanClaimFreePrize()          ? Face::Claim
                                                           : Face::Bar;
  const bool isNewTier = std::exchange(currentTier, tier) != tier;
  // A new tier scales the bar in again even when the bar was already showing, since its range now
  // means something else.
  if (next != face || (isNewTier && next == Face::Bar)) TurnTo(next);
  // A hidden button starts no routine here. OnEnable refreshes it again when it is shown.
  if (IsActiveInHierarchy()) RestartRoutine(counting, CountdownRoutine());
}

void FreePrizeButton::TurnTo(Face next) {
  const Face last = std::exchange(face, next);
  if (last != next) TweenShortcuts::ScaleOutDeactivate(NodeOf(last), Seconds);
  // A new face waits 0.25 seconds for the old one to shrink. When the bar replaces itself nothing
  // shrinks, so it starts at once.
  TweenShortcuts::ScaleIn(NodeOf(next), Seconds).Delay(last != next ? Seconds : 0);
  if (next == Face::Claim) {
    TweenShortcuts::ScaleIn(claimNotification, Seconds).Delay(Seconds);
  } else {
    TweenShortcuts::ScaleOutDeactivate(claimNotification, Seconds);
  }
  rectIcon->SetActive(!options.isVersion3 || next == Face::Bar);
}

Node& FreePrizeButton::NodeOf(Face which) const {
  if (which == Face::Bar) return progressBar->GetNode();
  return which == Face::Claim ? *rectClaimButton : *rectCountdown;
}

void FreePrizeButton::Pulsate() {
  // rectIcon is empty until OnStart. A pulse lasts half a second, and stars that land during it
  // don't restart it, so the scale always returns to 1 from a full pulse.
  if (!rectIcon || pulsateSequence.IsAlive()) return;
  // In version 3 the gift may be hidden, so the whole button pulses instead.
  Node& target = options.isVersion3 ? GetNode() : *rectIcon;
  TweenSequences::Initialize(pulsateSequence, this)
      .Append(TweenScale(target, PulseScale, Seconds).Ease(Ease::OutBack))
      .Append(TweenScale(target, 1, Seconds).Ease(Ease::OutBack));
}

}  // namespace peel
