/*
 * Builds the popup and runs it from showing to flying away. AnimateShow stores the reward and
 * starts a routine that fills the row; without the offer that routine also closes the popup, and
 * with it the popup waits for a button. The video claims the reward again, and after the commit
 * the row shows the multiplied amounts. Every way out goes through FlyAway, which empties the
 * stored reward, and the steps that run after a wait check it first.
 */
#include "economy/rows/reward_pop_up.h"

#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "core/player/grant.h"
#include "economy/counters/key_currency_ui_controller.h"
#include "economy/reward_so_extensions.h"
#include "economy/rows/reward_pop_up_item.h"
#include "engine/base/screen.h"
#include "shell/app_controller.h"

namespace peel {
namespace {

constexpr const char* VideoPlacement = "daily_reward_missed_multiplier";
constexpr float Seconds = 0.25f;
constexpr float FadeInSeconds = 0.15f;
constexpr float GrownScale = 1.25f;
constexpr float RowScale = 1.5f;

}  // namespace

RewardPopUp& RewardPopUp::AddTo(Node& parent, int sortingOrder) {
  using namespace ui;
  View view;
  const Element row = Column().Name("rectRewardGroup").Hidden().Into(view.rectRewardGroup);
  const Element buttons = Column{
      VideoButton("buttonDouble", "")
          .Add<ImageShineEffect>()
          .Hidden()
          .Into(view.buttonDouble)
          .Into(view.imageShineEffect)
          .Into(view.buttonClaimText),
      QuietButton("buttonDecline", "No, thanks", palette::Paper).Hidden().Into(view.buttonDecline)};
  // The lasting 1.5 sits on a Stack around the row, apart from the scale that ScaleIn animates on
  // the row itself.
  Node& node =
      ScreenCanvas("RewardPopUp", sortingOrder,
                   {Dimmer().Hidden().Into(view.imageOverlay),
                    InSafeArea({Stack{row}.Scale(RowScale), buttons.At(anchor::Bottom, {0, 200})})})
          .Build(parent);
  return node.Add<RewardPopUp>(view);
}

void RewardPopUp::OnWake() {
  view.buttonDouble->onClick.Connect(this, &RewardPopUp::Double_OnClick);
  view.buttonDecline->onClick.Connect(this, &RewardPopUp::Decline_OnClick);
}

// Only the outer kind counts, so a bundle of power-ups is doubled and not tripled.
int RewardPopUp::Multiplier() const { return reward->As<RewardPowerUpSO>() ? 3 : 2; }

void RewardPopUp::AnimateShow(RewardPtr newReward, bool showDouble) {
  reward = std::move(newReward);
  // An earlier show may still be waiting to close the popup, and would fly the new reward away.
  StopAllRoutines();
  StartRoutine(ShowRoutine(showDouble));
}

Routine RewardPopUp::ShowRoutine(bool showDouble) {
  if (showDouble) {
    view.imageShineEffect->Play();
    // PayMultipleRoutine leaves both buttons at scale 0 and not interactable, so a later show has
    // to restore them.
    for (const Ref<Button>& button : {view.buttonDouble, view.buttonDecline}) {
      button->GetNode().SetScale(1);
      button->SetActive(true);
      button->SetInteractable(true);
    }
    view.buttonClaimText->SetText(Multiplier() == 3 ? "TRIPLE 3X" : "DOUBLE 2X");
  }
  SetupReward(*reward);
  co_await NextFrame();
  // The buttons work during the wait, so a decline may already have run FlyAway; going on would
  // bring the dimmer back with nothing left to close it.
  if (!reward) co_return;
  view.imageOverlay->SetActive(true);
  TweenShortcuts::FadeIn(view.imageOverlay, ui::DimmerOpacity, FadeInSeconds).Ease(Ease::OutQuint);
  TweenShortcuts::ScaleIn(view.rectRewardGroup, Seconds);
  if (showDouble) co_return;
  co_await WaitSeconds(showDurationInSecond + Seconds);
  FlyAway(1);
}

void RewardPopUp::SetupReward(const RewardSO& shown) {
  const auto items = RewardPopUpItem::Fill(*view.rectRewardGroup, shown, /*withNativeSize=*/true);
  if (!shown.As<RewardBundleSO>()) return;
  for (const auto& item : items) {
    MakeSequence(item)
        .Append(TweenScale(item, GrownScale, Seconds).Ease(Ease::OutBack))
        .Append(TweenScale(item, 1, Seconds).Ease(Ease::OutBack));
  }
}

void RewardPopUp::Double_OnClick() {
  AppController::Instance()->PayAfterRewardedAd(
      VideoPlacement, {this, [this] {
                         if (!reward) return;
                         // The first claim was the caller's.
                         const int multiplier = Multiplier();
                         // A power-up is claimed twice more here, and any other reward once.
                         for (int claims = 1; claims < multiplier; ++claims) reward->Claim();
                         // The video's grant saves the extra first.
                         Grant::AfterCommit([popup = Ref<RewardPopUp>(this)] {
                           // The popup may be destroyed or dismissed before the commit. The extra
                           // has been claimed all the same, and only its show is left out.
                           if (popup && popup->reward)
                             popup->StartRoutine(popup->PayMultipleRoutine());
                         });
                       }});
}

Routine RewardPopUp::PayMultipleRoutine() {
  view.imageShineEffect->Stop();
  for (const Ref<Button>& button : {view.buttonDouble, view.buttonDecline}) {
    button->SetInteractable(false);
    TweenScale(button, 0, Seconds).Ease(Ease::OutBack);
  }
  const int multiplier = Multiplier();
  // The multiplied copy is for the picture alone. The stored reward keeps its amount, so FlyAway
  // needs the multiplier too: two keys, doubled, fly as 2 * 2 = 4.
  SetupReward(*RewardSO::Multiply(*reward, multiplier));
  co_await WaitSeconds(showDurationInSecond);
  FlyAway(multiplier);
}

void RewardPopUp::FlyAway(int multiplier) {
  if (!reward) return;
  view.buttonDouble->SetActive(false);
  view.buttonDecline->SetActive(false);
  view.rectRewardGroup->SetActive(false);
  TweenShortcuts::FadeOutDeactivate(view.imageOverlay, Seconds).Ease(Ease::InQuint);
  // The reward is taken out before onHide runs, so a further FlyAway returns at the top and onHide
  // isn't repeated for the same show.
  RewardSOExtensions::ForEach(
      RewardList{std::exchange(reward, nullptr)}, [multiplier](const RewardSO& each, int) {
        if (!each.As<RewardKeySO>()) return;
        // The multiplier is widened first, so the product can't overflow an int.
        KeyCurrencyUIController::AddKeyWithCurrencyEffect(int64_t{multiplier} * each.Amount(),
                                                          Screen::Get().Area().Center());
      });
  onHide();
}

}  // namespace peel
