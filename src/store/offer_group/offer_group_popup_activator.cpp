#include "store/offer_group/offer_group_popup_activator.h"

#include <algorithm>
#include <array>
#include <utility>

#include "ads/ad_break/ad_break_controller.h"
#include "collections/collection_event_popup_ui_helper.h"
#include "engine/routine/waits.h"
#include "puzzle/game_controller.h"
#include "store/live_ops/balancy_manager.h"
#include "store/no_ads/start_no_ads_controller.h"
#include "store/offer_group/offer_popup.h"

namespace peel {
namespace {

constexpr float HideActivatorDelaySeconds = 0.2f;

}  // namespace

void OfferGroupPopupActivator::OnEnable() {
  if (const auto manager = BalancyManager::Instance()) {
    manager->OfferGroupService().OnCurrentOfferGroupUpdated.Connect(
        this, [this] { CheckCurrentOfferGroup(); });
    manager->SpritesPreLoadService().PopupSpritesPreload().OnAllSpritesLoaded.Connect(
        this, [this] { CheckCurrentOfferGroup(); });
  }
  CheckCurrentOfferGroup();
  isFirstTime = false;
}

void OfferGroupPopupActivator::OnDisable() {
  if (const auto manager = BalancyManager::Instance()) {
    manager->OfferGroupService().OnCurrentOfferGroupUpdated.Disconnect(this);
    manager->SpritesPreLoadService().PopupSpritesPreload().OnAllSpritesLoaded.Disconnect(this);
  }
}

OfferPopup* OfferGroupPopupActivator::PopupOn(const Ref<Node>& node) const {
  return node ? node->Find<OfferPopup>() : nullptr;
}

OfferPopup* OfferGroupPopupActivator::ChosenPopup() const {
  const auto manager = BalancyManager::Instance();
  if (!manager) return nullptr;
  switch (ChooseOfferGroupWidget(
      manager->OfferGroupService().CurrentOfferGroupInfo(), OfferEntryPoint::Popup,
      manager->SpritesPreLoadService().PopupSpritesPreload().IsAllSpritesLoaded(),
      StartNoAdsController::StartNoAdsTimeLeft())) {
    case OfferGroupWidgetKind::ProgressiveOffer:
      return PopupOn(view.progressiveOfferPopup);
    case OfferGroupWidgetKind::CollectionEvent:
      return PopupOn(view.collectionEventPopup);
    case OfferGroupWidgetKind::None:
      break;
  }
  return nullptr;
}

void OfferGroupPopupActivator::CheckCurrentOfferGroup() {
  // Decided before anything is paused: a group with nothing to show leaves play running.
  if (!ChosenPopup()) {
    HideAllPopups();
    return;
  }
  ShowPopupUI();
}

void OfferGroupPopupActivator::ShowPopupUI() {
  if (isFirstTime) {
    isFirstTime = false;
    HideAllPopups();
    // The helper waits while the activator is inactive, and puts the popup in line with the
    // others that the menu opens by itself.
    CollectionEventPopupUIHelper::Instance()->WaitUntilMenuToShowPopup(
        {this,
         [this] {
           // Activating runs the check, which shows the popup; showing it again here is ignored.
           GetNode().SetActive(true);
           ShowActiveOfferGroupPopupUI();
         }},
        *this, [this] { return IsAnyPopupShowing(); });
    GetNode().SetActive(false);
    return;
  }
  OfferPopup* popup = ChosenPopup();
  if (!popup) {
    HideAllPopups();
    return;
  }
  if (popup->IsPopupShowing()) return;
  if (!hasPausedPlay) {
    // A level that something else paused, such as the shop over it, stays paused after the popup:
    // each holds a pause of its own.
    if (const auto level = GameController::Instance()) level->PauseGame(this);
    if (const auto adBreak = AdBreakController::Instance()) adBreak->Pause();
    hasPausedPlay = true;
  }
  ShowActiveOfferGroupPopupUI();
}

bool OfferGroupPopupActivator::IsAnyPopupShowing() const {
  return std::ranges::any_of(std::array{&view.progressiveOfferPopup, &view.collectionEventPopup},
                             [this](const Ref<Node>* node) {
                               const OfferPopup* popup = PopupOn(*node);
                               return popup && popup->IsPopupShowing();
                             });
}

void OfferGroupPopupActivator::ShowActiveOfferGroupPopupUI() {
  OfferPopup* popup = ChosenPopup();
  if (!popup) {
    HideAllPopups();
    return;
  }
  // A show while it is showing would start the offer's events a second time.
  if (popup->IsPopupShowing()) return;
  hideLater.Stop();
  const auto manager = BalancyManager::Instance();
  popup->ShowPopup(*manager->OfferGroupService().CurrentOfferGroupInfo());
}

void OfferGroupPopupActivator::HideAllPopups() {
  if (std::exchange(hasPausedPlay, false)) {
    if (const auto level = GameController::Instance()) level->UnpauseGame(this);
    if (const auto adBreak = AdBreakController::Instance()) adBreak->Unpause();
  }
  for (const Ref<Node>* node : {&view.progressiveOfferPopup, &view.collectionEventPopup}) {
    if (OfferPopup* popup = PopupOn(*node); popup && popup->IsPopupShowing()) popup->HidePopup();
  }
  if (IsActiveInHierarchy()) RestartRoutine(hideLater, HideLaterRoutine());
}

Routine OfferGroupPopupActivator::HideLaterRoutine() {
  co_await WaitSeconds(HideActivatorDelaySeconds);
  HideActivator();
}

void OfferGroupPopupActivator::HideActivator() { GetNode().SetActive(false); }

void OfferGroupPopupActivator::OnSceneChanged() {
  if (!IsActiveInHierarchy()) return;
  hasPausedPlay = false;
  HideAllPopups();
}

}  // namespace peel
