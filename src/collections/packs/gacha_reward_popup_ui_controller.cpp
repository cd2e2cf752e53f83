/*
 * Runs the popup from a sealed pack to its collected contents. Show loads the same items into the
 * one-by-one presentation and the grid, then signals from the view drive the stages: a swipe or
 * shake, the first item, the grid with its buttons, and hiding. The result screen can borrow the
 * window before the opening and follow along through callbacks, which are dropped at the latest
 * once the popup has hidden. A non-null gachaPack marks the popup as in use from Show until
 * HideRoutine clears it.
 */
#include "collections/packs/gacha_reward_popup_ui_controller.h"

#include "collections/gacha_collections_controller.h"
#include "collections/packs/closed_pack.h"
#include "collections/packs/held_counters.h"
#include "collections/packs/pack_reward_grid.h"
#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "shell/app_controller.h"
#include "shell/sound_controller.h"

namespace peel {
namespace {

using ui::PopInSeconds;

constexpr const char* OpenAgainPlacement = "result_bonus_gacha_rv";
/// How long the offer stands alone before the way out appears beside it.
constexpr float OfferAloneSeconds = 1;
/// Gives the page time to start turning when collecting leaves the level.
constexpr float SecondsAfterCollected = 0.3f;

/// The money, then the cards, then the bonus.
std::vector<PackItem> InOrderOfShowing(const std::vector<GachaCard>& cards,
                                       const RewardList& rewards) {
  std::vector<PackItem> items(rewards.begin(), rewards.end());
  // The cards go in behind the first reward: money and bonus with cards A and B become money, A,
  // B, bonus. With no rewards they go in at the start, as there is no first element to step over.
  items.insert(items.begin() + (rewards.empty() ? 0 : 1), cards.begin(), cards.end());
  return items;
}

}  // namespace

void GachaRewardPopupUIController::OnWake() {
  using Self = GachaRewardPopupUIController;
  view.buttonCollect->onClick.Connect(this, &Self::Hide);
  view.buttonCollect2->onClick.Connect(this, &Self::Hide);
  view.buttonOpenAgain->onClick.Connect(this, &Self::OpenAgain);
  // The lambdas read the result callbacks when the signal fires, so ones set long after waking are
  // still used.
  view.closedPack->onSwiped.Connect(this, [this] { OnSlashed(OnCardSwiped); });
  view.closedPack->onShaken.Connect(this, [this] { OnSlashed(OnCardShaken); });
  view.closedPack->onOpening.Connect(this, [this] { OnCardOpened(); });
  view.closedPack->onOpened.Connect(this, &Self::ShowFirstItem);
  view.presentation->onFinished.Connect(this, [this] { StartRoutine(ShowGridRoutine()); });
}

void GachaRewardPopupUIController::OnDestroy() {
  // The currency flags are static and would stay raised if the scene went away with a pack still
  // showing.
  if (IsShowing()) UnfreezeCurrencyCounters();
}

void GachaRewardPopupUIController::Show(const GachaPack& pack,
                                        const std::vector<GachaCard>& gachaCards,
                                        const RewardList& additionalRewards, Callback<> onHide) {
  // A pack can displace one that is still showing, whose routines must not go on to act on the new
  // contents.
  StopAllRoutines();
  gachaPack = &pack;
  LockButtons();
  // Whoever gave a pack that this one displaces is still told when the popup has hidden.
  OnHide = Callback<>::Unowned([displaced = OnHide, onHide] {
    // The newest callback runs first. A third pack wraps the other two in turn, so none is lost.
    onHide();
    displaced();
  });

  const std::vector<PackItem> items = InOrderOfShowing(gachaCards, additionalRewards);
  view.rectGachaRewardPanel->SetActive(false);
  view.grid->Fill(items);
  view.presentation->Load(items);
  view.closedPack->Seal(pack);
  view.closedPack->SetHintShown(!isEmbedded);
  // An embedded window is drawn in the result screen's layout, so the popup's own canvas is left
  // to ResetParent.
  if (!isEmbedded) view.canvas->SetActive(true);
  view.rectWindow->SetActive(true);
  // The pack takes taps only once the window has reached its full size.
  TweenShortcuts::ScaleIn(view.rectWindow, PopInSeconds).OnComplete([pack = view.closedPack] {
    pack->takesTaps = true;
  });
}

void GachaRewardPopupUIController::SetSortingOrder(int sortingOrder) {
  view.canvas->SetSortingOrder(sortingOrder);
}

// ---- Inside the result screen

void GachaRewardPopupUIController::MoveParent(Node& transferParent) {
  // Show reads this to decide on the canvas and the hint, so a pack meant for the result screen
  // needs the move before Show.
  isEmbedded = true;
  view.rectWindow->SetParent(transferParent, Keep::LocalPose);
  view.closedPack->SetHintShown(false);
  SetOverlayEnabled(false);
}

void GachaRewardPopupUIController::ResetParent() {
  // The exchange makes a second call, or one without a MoveParent before it, do nothing.
  if (!std::exchange(isEmbedded, false)) return;
  // Measured before the window changes parent, because its old place on screen is where the glide
  // starts.
  const Rect from = view.closedPack->ScreenRect();
  view.canvas->SetActive(true);
  view.canvas->Fit();
  // Finishes a scale-in that is still running, so that the window does not arrive half grown.
  CompleteTweens(view.rectWindow);
  view.rectWindow->SetParent(*view.safeArea, Keep::LocalPose);
  view.closedPack->SetHintShown(true);
  view.closedPack->GlideFrom(from);
}

void GachaRewardPopupUIController::SetOverlayEnabled(bool value) {
  view.imageOverlay->SetActive(value);
}

void GachaRewardPopupUIController::SetSwipeAndShakeEnabled(bool value) {
  view.closedPack->areGesturesEnabled = value;
}

void GachaRewardPopupUIController::SetShouldShowOpenAgain(Callback<> onOpenAgainClicked) {
  shouldShowOpenAgain = true;
  OnOpenAgainClicked = std::move(onOpenAgainClicked);
}

void GachaRewardPopupUIController::SetResultCallbacks(Callback<> onCardShaken,
                                                      Callback<> onCardSwiped,
                                                      Callback<> onCardOpened,
                                                      Callback<> onRewardsShown,
                                                      Callback<> onCollected) {
  OnCardShaken = std::move(onCardShaken);
  OnCardSwiped = std::move(onCardSwiped);
  OnCardOpened = std::move(onCardOpened);
  OnRewardsShown = std::move(onRewardsShown);
  OnCollected = std::move(onCollected);
}

// ---- The opening

void GachaRewardPopupUIController::OnSlashed(Callback<> resultCallback) {
  if (!resultCallback) return;
  ResetParent();
  resultCallback();
  // Clearing all three means that after a swipe neither a shake nor the opening is reported as
  // well. The callback just called is a copy, so this does not touch it.
  OnCardOpened = OnCardShaken = OnCardSwiped = nullptr;
}

// The shine starts on the button that the grid will bring first, while the panel is still hidden.
void GachaRewardPopupUIController::ShowFirstItem() {
  (shouldShowOpenAgain ? view.buttonOpenAgainShineEffect : view.buttonCollectShineEffect)->Play();
  view.closedPack->SetActive(false);
  view.presentation->Reveal();
}

Routine GachaRewardPopupUIController::ShowGridRoutine() {
  const bool hasOffer = shouldShowOpenAgain;
  const bool converts = view.grid->HasCompensation();
  const Ref<Button> firstButton = hasOffer ? view.buttonOpenAgain : view.buttonCollect;
  view.layoutButtonsRVBonus->SetActive(hasOffer);
  // Ten or more items give a drop of 50, which puts the offer 50 below its usual place.
  view.layoutButtonsRVBonus->SetAnchoredPosition({0, -view.grid->ButtonRowDrop()});
  view.buttonCollect->SetActive(false);
  view.buttonCollect2->SetActive(false);
  // If cards are to turn into money, the first button stays away until that has played out and is
  // then scaled in.
  firstButton->SetActive(!converts);
  // Without conversions the button gets no ScaleIn of its own, so its scale is set outright.
  firstButton->GetNode().SetScale(1);

  co_await TweenShortcuts::ScaleOutDeactivate(view.presentation, PopInSeconds);
  // Called between two stages: the last item is gone and the grid has yet to grow.
  OnRewardsShown();
  SoundController::PlayShowCard();
  co_await TweenShortcuts::ScaleIn(view.rectGachaRewardPanel, PopInSeconds);

  if (converts) {
    co_await view.grid->AnimateCompensation();
    co_await TweenShortcuts::ScaleIn(firstButton, PopInSeconds);
  }
  // Unlocked only now, so the popup cannot be closed while cards are still turning into money.
  firstButton->SetInteractable(true);
  if (!hasOffer) co_return;
  co_await WaitRealSeconds(OfferAloneSeconds);
  co_await TweenShortcuts::ScaleIn(view.buttonCollect2, PopInSeconds);
  view.buttonCollect2->SetInteractable(true);
}

void GachaRewardPopupUIController::LockButtons() {
  for (const Ref<Button>& button :
       {view.buttonCollect, view.buttonCollect2, view.buttonOpenAgain}) {
    button->SetInteractable(false);
  }
}

void GachaRewardPopupUIController::OpenAgain() {
  OnOpenAgainClicked.CallOnce();
  // The next pack carries no offer unless SetShouldShowOpenAgain is called again.
  shouldShowOpenAgain = false;
  view.buttonOpenAgain->SetInteractable(false);
  // The pointer is copied now because hiding sets gachaPack to null, which may happen before the
  // video ends.
  const auto giveAnother = [kind = gachaPack] {
    GachaCollectionsController::Instance()->GivePack(*kind);
  };
  AppController::Instance()->PayAfterRewardedAd(OpenAgainPlacement, {this, giveAnother});
}

// ---- Closing

void GachaRewardPopupUIController::Hide() {
  LockButtons();
  // Copied first, since ClearResultCallbacks empties the member and the call comes further down.
  const Callback<> onCollected = OnCollected;
  if (onCollected) ClearResultCallbacks();
  // With a collected callback the window stays for 0.3 seconds before it shrinks; without one it
  // shrinks at once.
  StartRoutine(HideRoutine(onCollected ? SecondsAfterCollected : 0));
  onCollected();
  OnClose.Raise();
}

Routine GachaRewardPopupUIController::HideRoutine(float delay) {
  if (delay > 0) co_await WaitRealSeconds(delay);
  co_await TweenShortcuts::ScaleOutDeactivate(view.rectWindow, PopInSeconds);
  view.canvas->SetActive(false);
  view.buttonCollectShineEffect->Stop();
  view.buttonOpenAgainShineEffect->Stop();
  // From here IsShowing is false, so the callback at the end finds the popup free for another
  // Show.
  gachaPack = nullptr;
  shouldShowOpenAgain = false;
  OnOpenAgainClicked = nullptr;
  ClearResultCallbacks();
  // The result screen may have turned the gestures and the overlay off, so both go back on for the
  // next pack.
  SetSwipeAndShakeEnabled(true);
  SetOverlayEnabled(true);
  // Last, since the callback may give the next pack.
  OnHide.CallOnce();
}

}  // namespace peel
