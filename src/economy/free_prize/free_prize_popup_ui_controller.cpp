/*
 * Runs the free prize's popup: opening and closing it, showing the tiers, and taking claims. Star
 * changes, loads and claims all go through UpdatePopupUI, which redraws everything from the
 * controller's state one frame later. A claim shows the large gift while RewardPopupController
 * books the rewards, and OnGiftOpened then either opens owed packs or shows the reward popup.
 * Packs still owed when the popup starts outside a level are given once the menu is free. Two ad
 * paths stand beside this, one for a double claim and one for double stars.
 */
#include "economy/free_prize/free_prize_popup_ui_controller.h"

#include "collections/collection_event_popup_ui_helper.h"
#include "collections/packs/gacha_reward_popup_ui_controller.h"
#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "core/player/user_data.h"
#include "economy/free_prize/free_prize_bars.h"
#include "economy/free_prize/free_prize_gifts.h"
#include "economy/free_prize/free_prize_tutorial_popup_info_ui_controller.h"
#include "economy/free_prize/owed_packs.h"
#include "economy/popup/reward_popup_controller.h"
#include "menus/main/menu_snapshots.h"
#include "online/server_manager.h"
#include "platform/audio_ads.h"
#include "puzzle/game_controller.h"
#include "shell/app_controller.h"
#include "shell/loading/loading_controller.h"

namespace peel {
namespace {

constexpr const char* X2Placement = "free_prize_rv_multiplier";
constexpr const char* MultiplierPlacement = "free_prize_multiplier";
constexpr float OverlayOpacity = 0.8f;
constexpr float Seconds = 0.25f;

FreePrizeController& Prize() { return *FreePrizeController::Instance(); }

}  // namespace

void FreePrizePopupUIController::OnStart() {
  Prize().CheckFreePrizeTier();
  ServerManager::Instance()->onLoadSucceed.Connect(this,
                                                   &FreePrizePopupUIController::OnLoadSucceed);
  UserData::onChangedStarsCount.Connect(this, &FreePrizePopupUIController::UpdatePopupUI);
  view.buttonInfo->onClick.Connect(
      this, [] { FreePrizeTutorialPopupInfoUIController::Instance()->Show(); });
  view.popUpClaimButton->onClick.Connect(this, [this] { Claim(1); });
  view.popUpClaimX2Button->onClick.Connect(this, &FreePrizePopupUIController::ClaimX2);
  view.popupStarMultiplierButton->onClick.Connect(
      this, &FreePrizePopupUIController::ListenForDoubleStars);
  view.popup->buttonClose->onClick.Connect(this, [this] { HidePopup(/*withAnim=*/true); });
  // This button only carries a word, Collect or Collected, and nothing here makes it interactable
  // again.
  view.popUpCannotClaimButton->SetInteractable(false);
  UpdatePopupUI();
  // Inside a level the packs stay owed, and a later start without one picks them up.
  if (!GameController::Instance() && OwedPacks::Any()) StartRoutine(GiveLeftoverPacksRoutine());
}

Routine FreePrizePopupUIController::GiveLeftoverPacksRoutine() {
  const auto isFree = [this] {
    return !LoadingController::Instance()->IsLoading() &&
           MenuSnapshots::CanShowPopupAtBeginning() && !isShowing &&
           !GachaRewardPopupUIController::Instance()->IsShowing();
  };
  co_await WaitUntil(isFree);
  // The packs open in their turn among the popups that the menu opens by itself.
  co_await CollectionEventPopupUIHelper::WaitForTurn(*this, [] {
    const auto packs = GachaRewardPopupUIController::Instance();
    return packs && packs->IsShowing();
  });
  // Waiting for the turn takes time, in which a load may have begun or a popup opened, so the same
  // condition is asked again.
  co_await WaitUntil(isFree);
  OwedPacks::GiveAll();
}

void FreePrizePopupUIController::OnLoadSucceed() {
  // The claim count and the reached tiers still belong to the old save, so they are rebuilt before
  // the popup is redrawn.
  Prize().ResetOnLoad();
  UpdatePopupUI();
}

// ---- Opening and closing

void FreePrizePopupUIController::ShowPopup() {
  const Ref<GameController> level = GameController::Instance();
  // A second call while the popup is open would restart its animation, and a nested book in the
  // level keeps it closed.
  if (isShowing || (level && level->CurrentNestedBook())) return;
  // Set before CountdownRoutine starts, since that loop runs only while this is true.
  isShowing = true;
  const ui::PopupFrame& popup = *view.popup;
  // The close button and the star multiplier stay hidden until OnShown scales them in, after the
  // window has reached its size.
  popup.buttonClose->SetActive(false);
  view.popupStarMultiplierButton->SetActive(false);
  popup.group->SetInteractable(true);
  popup.overlay->SetColor(popup.overlay->GetColor().WithAlpha(OverlayOpacity));
  popup.overlay->SetActive(true);
  TweenShortcuts::ScaleIn(popup.window, Seconds).OnComplete([this] { OnShown(); });
  RestartRoutine(counting, CountdownRoutine());
}

void FreePrizePopupUIController::OnShown() {
  TweenShortcuts::ScaleIn(view.popup->buttonClose, Seconds);
  TweenShortcuts::ScaleIn(view.popupStarMultiplierButton, Seconds);
  const AudioAdPlacement playing = AppController::PlayingPlacement();
  // The button is off while either of these two placements plays, so no second audio ad is asked
  // for on top of it.
  SetStarMultiplierEnabled(playing != AudioAdPlacement::PowerupCompass &&
                           playing != AudioAdPlacement::FlyingRadio);
  // The level is paused under this popup's name. FinishHiding passes the same object to release
  // it.
  if (const auto level = GameController::Instance()) level->PauseGame(this);
}

void FreePrizePopupUIController::HidePopup(bool withAnim) {
  // The exchange lets only the first call through, so the hiding animation isn't started twice.
  if (!std::exchange(isShowing, false)) return;
  view.popup->overlay->SetActive(false);
  // Input ends at once rather than after the shrinking, so a claim can't be pressed on a window
  // that is closing.
  view.popup->group->SetInteractable(false);
  const Tween shrinking =
      TweenShortcuts::ScaleOut(view.popup->window, Seconds).OnComplete([this] { FinishHiding(); });
  // Without animation the same tween is made and completed on the spot, because FinishHiding hangs
  // on its end.
  if (!withAnim) shrinking.Complete();
}

void FreePrizePopupUIController::FinishHiding() {
  view.popup->window->SetActive(false);
  if (const auto level = GameController::Instance()) level->UnpauseGame(this);
}

// ---- What it shows

Routine FreePrizePopupUIController::CountdownRoutine() {
  while (isShowing) {
    view.countdownTimePopupText->SetText(Prize().CountdownTimeFormatted());
    co_await WaitSeconds(1);
  }
}

// Restarting drops an update that is still waiting for its frame, so several changes in one frame
// lead to a single redraw.
void FreePrizePopupUIController::UpdatePopupUI() { RestartRoutine(updating, UpdateRoutine()); }

Routine FreePrizePopupUIController::UpdateRoutine() {
  // The controller listens to the same star event as this popup. Waiting a frame lets its
  // CheckFreePrizeTier run first, whichever of the two was called first.
  co_await NextFrame();
  for (const PrizeTier tier : PrizeTiers) {
    const bool isClaimed = FreePrizeController::HasClaimed(tier);
    // With 260 stars and TIER_1 claimed, the first two checkpoints are ticked, the first gift is
    // open, the second wears the badge and the third is plain.
    view.checkpointTicks[IndexOf(tier)]->SetActive(Prize().HasReached(tier));
    view.gifts[IndexOf(tier)]->UpdateSprite(/*isOpen=*/isClaimed);
    view.gifts[IndexOf(tier)]->SetBadge(Prize().HasReached(tier) && !isClaimed);
  }
  view.countdownTimePopupText->SetText(Prize().CountdownTimeFormatted());
  view.textStars->SetText(std::to_string(UserData::GetStarsCount()));
  view.progressBarFiller->SetValue(FreePrizeBars::FillAmount(UserData::GetStarsCount()));

  const bool isAllClaimed = FreePrizeController::HasClaimedTier3();
  // Once all is claimed GetClaimTier falls back to TIER_1, so a claim must not be offered then,
  // whatever the count says.
  const bool canClaim = Prize().CanClaimFreePrize() && !isAllClaimed;
  view.claimButtons->SetActive(canClaim);
  view.popUpCannotClaimButton->SetActive(!canClaim);
  view.cannotClaimText->SetText(isAllClaimed ? "Collected" : "Collect");
  canClaim ? view.claimX2Shine->Play() : view.claimX2Shine->Stop();
}

// ---- Claiming

void FreePrizePopupUIController::Claim(int multiplier) {
  // The cycle may have ended while the video played.
  if (!Prize().CanClaimFreePrize() || view.resultGift->IsActive()) return;
  UpdatePopupUI();
  // This is a copy, so multiplying its entries leaves the controller's own list as it was for the
  // next cycle.
  RewardList rewards = Prize().GetTierRewardPrize();
  for (RewardPtr& reward : rewards) reward = RewardSO::Multiply(*reward, multiplier);
  // The tier is read before the callback below can book the claim, as GetClaimTier names the next
  // tier from then on.
  view.resultGift->Show(Prize().GetClaimTier(), {this, &FreePrizePopupUIController::OnGiftOpened});
  RewardPopupController::Instance()->InitializePrizeItems(rewards, /*autoClaim=*/true,
                                                          {this, [rewards] {
                                                             Prize().ClaimPrize();
                                                             // The rewards are noted as owed in the same step as
                                                             // the claim is booked. OnGiftOpened gives them, or
                                                             // GiveLeftoverPacksRoutine does at a later start if
                                                             // the gift was never opened.
                                                             OwedPacks::Add(rewards);
                                                           }});
}

void FreePrizePopupUIController::ClaimX2() {
  // The claim happens in the ad's callback, perhaps much later, so Claim makes its own checks
  // again instead of relying on the press.
  AppController::Instance()->PayAfterRewardedAd(X2Placement, {this, [this] { Claim(2); }});
}

void FreePrizePopupUIController::OnGiftOpened() {
  if (OwedPacks::Any()) {
    OwedPacks::GiveAll();
    // With packs to open, the dimmer goes right away. In the other case it stays behind the reward
    // popup until that has finished hiding.
    view.resultGift->Hide();
  } else {
    RewardPopupOptions options({});
    // Claim has already handed the items over through InitializePrizeItems, so the popup must not
    // set them up a second time.
    options.autoInitializePrize = false;
    options.isAutoClaim = false;
    options.OnHideComplete = {this, [this](bool) { view.resultGift->Hide(); }};
    RewardPopupController::Instance()->Show(options);
  }
  UpdatePopupUI();
  // FreePrizeButton listens to this and refreshes, which moves its face on from the claim.
  onFinishOpeningGift.Raise();
}

void FreePrizePopupUIController::ButtonMultiplier_OnClick() {
  AppController::Instance()->PayAfterRewardedAd(
      MultiplierPlacement,
      {this, [] { RewardPopupController::Instance()->OnCompleteShowRewardedAd(); }});
}

// ---- Double stars

void FreePrizePopupUIController::ListenForDoubleStars() {
  // Switched off at the press, so that a second one can't ask for another ad. OnShown decides anew
  // at the next opening.
  SetStarMultiplierEnabled(false);
  AppController::Instance()->ListenRewardedAd(
      AudioAdPlacement::FlyingRadio, {this, [this] { StartRoutine(HoldAudioAdRoutine()); }}, {},
      {});
}

void FreePrizePopupUIController::SetStarMultiplierEnabled(bool isEnabled) {
  view.popupStarMultiplierButton->SetInteractable(isEnabled);
  isEnabled ? view.starMultiplierShine->Play() : view.starMultiplierShine->Stop();
}

/// The ad's seconds are for placing stickers, so it waits until the level goes on.
Routine FreePrizePopupUIController::HoldAudioAdRoutine() {
  // The pause comes only once the ad has begun, so there is something to pause.
  co_await WaitUntil([] { return AudioAds::Get().HasAdBegunPlaying(); });
  // The level is looked up after the wait, since it may have changed meanwhile. Without a level,
  // or with one that isn't paused, the ad simply plays on.
  const Ref<GameController> level = GameController::Instance();
  if (level && level->IsGamePaused()) AppController::PauseAudioAd();
}

}  // namespace peel
