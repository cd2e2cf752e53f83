/*
 * Scripts three steps around the card collection: assembling a full set into a souvenir, equipping
 * one and upgrading one. Each is a coroutine that waits for the menu, checks again whether it is
 * due, and then alternates between lifting a control above a dimmer and waiting for that control's
 * event. Saved completion links them: equipping requires assembling to be completed, and upgrading
 * requires the same of equipping when that step exists. Sorting orders are shared state, so what a
 * stage raises or blocks has to be restored before the script moves on or leaves.
 */
#include "tutorials/onboarding/steps/special_item_steps.h"

#include "collections/album/collection_info_overlays.h"
#include "collections/album/gacha_banner_special_item_ui.h"
#include "collections/album/gacha_card_collection_page.h"
#include "collections/album/gacha_city_cards_popup_ui_controller.h"
#include "collections/album/gacha_city_ui.h"
#include "collections/album/gacha_convert_special_item_popup_ui_controller.h"
#include "collections/album/gacha_equip_special_item_popup_ui_controller.h"
#include "collections/album/gacha_equip_special_item_ui.h"
#include "collections/album/gacha_upgrade_popup_ui_controller.h"
#include "collections/gacha_collections_controller.h"
#include "economy/counters/money_currency_ui_controller.h"
#include "engine/ui/controls/button.h"
#include "menus/main/main_menu_ui_controller.h"
#include "menus/tabs/menu_page.h"
#include "menus/tabs/menu_ui.h"
#include "tutorials/hands/icon_hand_ui.h"
#include "tutorials/onboarding/linear_ftue_on_boarding_manager.h"
#include "tutorials/onboarding/overlays/interactable_overlay_ui.h"

namespace peel {
namespace {

using Convert = GachaConvertSpecialItemPopupUIController;

// Pause between a message or popup opening and the hand or the lifted control being arranged over
// it.
constexpr float LiftDelaySeconds = 0.3f;

Ref<GachaCardCollectionPage> CardPage() {
  // Inactive objects are searched too, because the card page may be hidden behind another tab when
  // a script starts. The scripts check the result for null.
  return MenuOnBoarding::Menu()
      .pageGachaCardCollection->GetNode()
      .FindInChildren<GachaCardCollectionPage>(Search::IncludeInactive);
}

const GachaCollectionsController& Cards() { return *GachaCollectionsController::Instance(); }

}  // namespace

void ContinueAvailableOnBoarding() {
  const auto manager = LinearFtueOnBoardingManager::Instance();
  // Without a manager, or with no step available, this does nothing, so a step may call it at its
  // end unconditionally.
  if (manager && manager->IsAnyOnBoardingAvailable()) manager->ContinueOnBoarding();
}

// ---- OnBoardingAssembleCards

bool OnBoardingAssembleCards::IsTimeToOnBoard() const {
  // The level doubles as the answer: zero or less means no completed set, and a positive one later
  // selects the tile to point at.
  return Cards().GetCompletedCardSetLevel() > 0;
}

void OnBoardingAssembleCards::Play() { StartScript(PlayRoutine()); }

Routine OnBoardingAssembleCards::PlayRoutine() {
  co_await WaitForMenu(true);
  const Ref<GachaCardCollectionPage> page = CardPage();
  // Checked after the wait, since Play itself tests nothing and the page can only be looked up
  // once the menu is there.
  if (!IsTimeToOnBoard() || IsOnBoardingCompleted() || !page) {
    Complete();
    co_return;
  }
  iconHand->SetSortingOrder(letsAssembleOverlayUI->SortingOrder() + 1);
  co_await SettleMenu();

  // Stage 1: the card tab, unless the cards show already.
  if (!Menu().pageGachaCardCollection->IsSelected()) {
    MenuUI& cardTab = *Menu().gachaCardCollectionTabIndicator;
    PointAtTab(cardTab);
    co_await WaitForPage(this, Menu().pageGachaCardCollection);
    TrackOnce(PrefsTrackForceTapCollectionTab, "open", "collection_tab_2");
    HideHand();
    cardTab.ResetCanvas();
  }

  // Stage 2: the full set is announced, its tile in view but not yet to be tapped.
  gachaCity = page->GetCityUI(Cards().GetCompletedCardSetLevel());
  // No tile for that level ends the step without saving it, so it is not recorded as done.
  if (!gachaCity) {
    Complete();
    co_return;
  }
  // The tile is raised for show only; it becomes tappable in stage 3, once the message has been
  // hidden.
  gachaCity->SetInteractable(false);
  gachaCity->SetSortOrder(haveCompleteCardSetOverlayUI->SortingOrder() + 1);
  haveCompleteCardSetOverlayUI->KeepClearOf(gachaCity->GetNode());
  haveCompleteCardSetOverlayUI->Show();
  co_await WaitForSignal(this, &haveCompleteCardSetOverlayUI->onHide);

  // Stage 3: the tile, with the message behind the hand until it is tapped.
  iconHand->SetSortingOrder(letsAssembleOverlayUI->SortingOrder() + 1);
  // The layers stack as message, hand, tile: with the message at 100, the hand gets 101 and the
  // tile 102, so the dimmer does not cover the tile.
  gachaCity->SetSortOrder(iconHand->SortingOrder() + 1);
  gachaCity->SetInteractable(true);
  // The message gives up input here, because this stage must end with a tap on the tile and not on
  // the message.
  letsAssembleOverlayUI->SetInteractable(false);
  letsAssembleOverlayUI->KeepClearOf(gachaCity->GetNode());
  letsAssembleOverlayUI->Show();
  // The message dims the page already.
  iconHand->SetRotation(hand_rotation::AtScreen);
  iconHand->SetTarget(&gachaCity->GetNode());
  iconHand->AnimateTap();
  // Should the cards be left all the same, the step ends here, undone, rather than dim a screen on
  // which its tile is gone.
  const auto tapped = std::make_shared<bool>(false);
  // A flag is used instead of WaitForSignal because this wait has two ways out, and the listener
  // must be removed on both. The flag is shared, so the listener and the wait's condition see the
  // same value.
  gachaCity->onClick.Connect(this, [tapped] { *tapped = true; });
  co_await WaitUntil(
      [tapped, cards = Menu().pageGachaCardCollection] { return *tapped || !cards->IsSelected(); });
  gachaCity->onClick.Disconnect(this);
  // Leaving the cards takes this branch: hand, message and tile order are restored, but nothing is
  // saved and Complete is not called.
  if (!*tapped) {
    HideHand();
    letsAssembleOverlayUI->InstantHide();
    gachaCity->ResetSortingOrder();
    co_return;
  }
  TrackOnce(PrefsTrackForceTapOneCity, "select", "city_2");
  HideHand();
  letsAssembleOverlayUI->InstantHide();
  gachaCity->ResetSortingOrder();

  // Stages 4 and 5: the convert popup assembles, then the souvenir is collected.
  co_await WaitForSignal(this, &Convert::OnAssemble);
  // Saved as soon as the set is assembled, before the souvenir is collected, so leaving the popup
  // in between does not bring the step back.
  SaveAsCompleted();
  iconHand->Hide();
  co_await WaitForSignal(this, &Convert::OnCollect);
  iconHand->Hide();
  Complete();
}

// ---- OnBoardingEquipSouvenir

bool OnBoardingEquipSouvenir::IsTimeToOnBoard() const {
  const auto manager = LinearFtueOnBoardingManager::Instance();
  const auto assemble = manager ? manager->AssembleCardsOnBoarding() : nullptr;
  // A missing manager or assemble step counts as not yet time. The upgrade step below decides the
  // other way when its predecessor is missing.
  return assemble && assemble->IsOnBoardingCompleted();
}

void OnBoardingEquipSouvenir::Play() { StartScript(PlayRoutine()); }

// Replaces the inherited completion with a request to the manager for the next available step.
// Saving is separate, so the script calls SaveAsCompleted first where the step is really done.
void OnBoardingEquipSouvenir::Complete() { ContinueAvailableOnBoarding(); }

Routine OnBoardingEquipSouvenir::PlayRoutine() {
  co_await WaitForMenu(true);
  // A player who already has a souvenir equipped is saved as done here, and the check below then
  // completes the step without showing anything.
  if (GachaCollectionsController::HasEquippedSpecialItem()) SaveAsCompleted();
  const Ref<GachaCardCollectionPage> page = CardPage();
  if (!IsTimeToOnBoard() || IsOnBoardingCompleted() || !page) {
    Complete();
    co_return;
  }
  iconHand->SetSortingOrder(letsEquipOverlayUI->SortingOrder() + 1);
  co_await SettleMenu();

  // Stage 1: the card tab, unless the cards show already.
  if (!Menu().pageGachaCardCollection->IsSelected()) {
    MenuUI& cardTab = *Menu().gachaCardCollectionTabIndicator;
    PointAtTab(cardTab);
    co_await WaitForPage(this, Menu().pageGachaCardCollection);
    cardTab.ResetCanvas();
    // The overlay stays up unseen, so no touch gets through between the tab opening and the plus
    // button being lifted in stage 2.
    HideHand(/*keepsOverlay=*/true);
  }

  // Stage 2: the banner's plus button, with the message behind the hand.
  const Ref<GachaBannerSpecialItemUI> banner = page->GachaBannerSpecialItemUI();
  iconHand->SetRotation(hand_rotation::AtScreen);
  iconHand->SetTarget(&banner->ButtonIconPlus()->GetNode());
  letsEquipOverlayUI->SetInteractable(false);
  letsEquipOverlayUI->KeepClearOf(banner->ButtonIconPlus()->GetNode());
  letsEquipOverlayUI->Show().OnComplete([hand = iconHand] { hand->AnimateTap(); });
  // The message has this long to appear while the hand's overlay still blocks touches. Only then
  // is the overlay removed and the plus button raised above the hand.
  co_await WaitRealSeconds(LiftDelaySeconds);
  iconHand->HideOverlay();
  banner->SetButtonIconPlusSortingOrder(iconHand->SortingOrder() + 1);
  co_await WaitForSignal(this, &page->OnBannerClicked);
  TrackOnce(PrefsTrackForceOpenPopupSouvenir, "open", "popup_souvenir");
  banner->ResetButtonIconPlusSortingOrder();
  iconHand->Hide();
  letsEquipOverlayUI->InstantHide();

  // Stage 3: the first souvenir of the popup. The popup can still be left before the hand
  // comes (its banner leads to the shop): then the step ends here, undone, rather than dim a
  // screen on which its target is gone.
  co_await WaitRealSeconds(LiftDelaySeconds);
  const Ref<GachaEquipSpecialItemPopupUIController> popup =
      GachaEquipSpecialItemPopupUIController::Instance();
  const Ref<GachaEquipSpecialItemUI> souvenir = popup->GetSpecialItemByIndex(0);
  if (!souvenir || !popup->IsShowing()) {
    HideHand();
    co_return;
  }
  // The popup has its own sorting order, so the hand moves from just above the message to just
  // above the popup, and the souvenir one higher. The message's order is put back after stage 4.
  iconHand->SetSortingOrder(GachaEquipSpecialItemPopupUIController::SortingOrder + 1);
  souvenir->SetSortingOrder(iconHand->SortingOrder() + 1);
  Point(&souvenir->GetNode(), hand_rotation::AtScreen);
  const auto selected = std::make_shared<bool>(false);
  souvenir->OnSelected.Connect(this, [selected] { *selected = true; });
  // Closing the popup also ends the wait. The selected flag then stays false, stage 4 is skipped,
  // and equipped stays false as well.
  co_await WaitUntil([selected, popup] { return *selected || !popup->IsShowing(); });
  souvenir->OnSelected.Disconnect(this);
  souvenir->ResetSortingOrder();

  // Stage 4: the equip button.
  const auto equipped = std::make_shared<bool>(false);
  if (*selected) {
    popup->SetEquipButtonSortingOrder(iconHand->SortingOrder() + 1);
    Point(&popup->ButtonEquipTransform(), hand_rotation::AtScreen);
    popup->OnSpecialItemEquipped.Connect(this, [equipped] { *equipped = true; });
    co_await WaitUntil([equipped, popup] { return *equipped || !popup->IsShowing(); });
    popup->OnSpecialItemEquipped.Disconnect(this);
  }
  // This cleanup runs whether the souvenir was equipped or the popup closed, which is why the
  // result is tested only afterwards. Without an equip the step ends unsaved.
  HideHand();
  popup->ResetEquipButtonSortingOrder();
  iconHand->SetSortingOrder(letsEquipOverlayUI->SortingOrder() + 1);
  if (!*equipped) co_return;
  TrackOnce(PrefsTrackForceEquipSouvenir, "equip", "souvenir");
  SaveAsCompleted();
  Complete();
}

// ---- OnBoardingUpgradeSouvenir

int64_t OnBoardingUpgradeSouvenir::UpgradableCityLevel() {
  // The first city is preferred whenever its souvenir can be upgraded; otherwise the collection
  // names the level. If level 1 cannot be upgraded and the collection answers 3, the result is 3.
  return Cards().CanUpgradeSpecialItem(1) ? 1 : Cards().UpgradableCollectedSpecialItemsLevel();
}

bool OnBoardingUpgradeSouvenir::IsTimeToOnBoard() const {
  const int64_t level = UpgradableCityLevel();
  // The level is tested again because the fallback in UpgradableCityLevel comes back unchecked;
  // zero or less means there is no candidate.
  if (level <= 0 || !Cards().CanUpgradeSpecialItem(level)) return false;
  const auto manager = LinearFtueOnBoardingManager::Instance();
  const auto equip = manager ? manager->EquipSouvenirOnBoarding() : nullptr;
  return !equip || equip->IsOnBoardingCompleted();
}

void OnBoardingUpgradeSouvenir::OnStart() {
  MenuOnBoarding::OnStart();
  // Its own way in, which holds outside the chain too.
  Convert::OnCollect.Connect(this, [this] {
    // Collecting a souvenir may raise this while the script is running. Play goes through
    // StartScript, which ignores the second start.
    if (onBoardingSwitch) Play();
  });
}

void OnBoardingUpgradeSouvenir::Play() { StartScript(PlayRoutine()); }

void OnBoardingUpgradeSouvenir::Complete() {
  // Cleared before the manager is asked to continue, so the next step does not start while this
  // one still counts as running.
  isRunning = false;
  ContinueAvailableOnBoarding();
}

Routine OnBoardingUpgradeSouvenir::PlayRoutine() {
  co_await WaitForMenu(false);
  if (Cards().HasUpgradedSouvenir()) SaveAsCompleted();
  const Ref<GachaCardCollectionPage> page = CardPage();
  if (!IsTimeToOnBoard() || IsOnBoardingCompleted() || !page) {
    Complete();
    co_return;
  }
  iconHand->SetSortingOrder(letsUpgradeSouvenirOverlayUI->SortingOrder() + 1);
  co_await SettleMenu();

  // Stage 1: the message.
  isRunning = true;
  // Remembered now because the later stages change which page is selected, and stage 3 still needs
  // to know where the player came from.
  isFromMenu = !Menu().pageGachaCardCollection->IsSelected();
  letsUpgradeSouvenirOverlayUI->Show();
  co_await WaitForSignal(this, &letsUpgradeSouvenirOverlayUI->onHide);

  // Stage 2: the card tab, when the cards do not show.
  MenuUI& cardTab = *Menu().gachaCardCollectionTabIndicator;
  if (isFromMenu) {
    TrackOnce(PrefsTrackForceTapLetsGoUpgradeSouvenir, "tap",
              "tutorial_ftue_overlay_upgrade_souvenir");
    PointAtTab(cardTab);
    co_await WaitForPage(this, Menu().pageGachaCardCollection);
  }

  // Stage 3: how to pay for it, with the money counter in view.
  if (isFromMenu) {
    TrackOnce(PrefsTrackForceTapCollectionTab, "tap", "tutorial_ftue_collection_tab_3");
  } else {
    TrackOnce(PrefsTrackForceTapLetsGoUpgradeSouvenir, "tap",
              "tutorial_ftue_overlay_upgrade_souvenir");
  }
  cardTab.ResetCanvas();
  HideHand();
  howToUpgradeSouvenirOverlayUI->Show();
  // The counter is lifted above the message to be seen, not used. Both changes are undone as soon
  // as the message hides.
  MoneyCurrencyUIController::SetInteractable(false);
  MainMenuUIController::Instance()->SetMoneySortingOrder(
      howToUpgradeSouvenirOverlayUI->SortingOrder() + 1);
  co_await WaitForSignal(this, &howToUpgradeSouvenirOverlayUI->onHide);

  // Stage 4: the city whose souvenir can grow.
  TrackOnce(PrefsTrackForceTapAnywhereInUpgradeSouvenirRequirement, "tap",
            "tutorial_ftue_overlay_upgrade_souvenir_requirement");
  MainMenuUIController::Instance()->ResetMoneyCurrencySortingOrder();
  MoneyCurrencyUIController::SetInteractable(true);
  // A tile that is already set is kept; otherwise the level is worked out afresh. If there is
  // still no tile, the step completes without being saved.
  if (!upgradableCityUI) upgradableCityUI = page->GetCityUI(UpgradableCityLevel());
  if (!upgradableCityUI) {
    Complete();
    co_return;
  }
  upgradableCityUI->SetSortOrder(iconHand->SortingOrder() + 1);
  Point(&upgradableCityUI->GetNode(), hand_rotation::AtScreen);
  co_await WaitForSignal(this, &upgradableCityUI->onClick);

  // Stage 5: the upgrade button of its cards, which cannot be closed until then.
  TrackOnce(PrefsTrackForceTapCity, "tap", "tutorial_ftue_city_3");
  HideHand();
  upgradableCityUI->ResetSortingOrder();
  const Ref<GachaCityCardsPopupUIController> cards = GachaCityCardsPopupUIController::Instance();
  // The wait for the upgrade below has no other way out, so the close button stays hidden until
  // the upgrade has happened.
  cards->HideButtonClose();
  const auto upgraded = std::make_shared<bool>(false);
  // Connected before the pause, so an upgrade made during those 0.3 seconds is not missed. In that
  // case the hand is never shown and the wait below ends at once.
  cards->OnUpgraded.Connect(this, [upgraded] { *upgraded = true; });
  co_await WaitSeconds(LiftDelaySeconds);
  if (!*upgraded) {
    iconHand->SetSortingOrder(GachaCityCardsPopupUIController::SortingOrder + 1);
    iconHand->SetRotation(hand_rotation::AtScreen);
    iconHand->SetTarget(&cards->ButtonUpgrade()->GetNode());
    iconHand->ShowCircle();
    iconHand->AnimateTap();
  }
  co_await WaitUntil([upgraded] { return *upgraded; });
  cards->OnUpgraded.Disconnect(this);

  // Stage 6: raised.
  TrackOnce(PrefsTrackForceTapUpgradeSouvenirButton, "tap", "tutorial_ftue_upgrade_souvenir_1");
  iconHand->HideCircle();
  iconHand->Hide();
  iconHand->RemoveTarget();
  // Returns the hand from the popup's layer to just above this step's own message, where the
  // script had put it at the start.
  iconHand->SetSortingOrder(letsUpgradeSouvenirOverlayUI->SortingOrder() + 1);
  cards->ShowButtonClose();
  // The upgrade itself is what counts: from here on, leaving the remaining popups does not make
  // the step repeat.
  SaveAsCompleted();
  co_await WaitForSignal(this, &GachaUpgradePopupUIController::ButtonNextClick);

  // Stages 7 and 8: where the money for the next level comes from.
  TrackOnce(PrefsTrackForceTapButtonNextInUpgradedSouvenirPopup, "tap",
            "tutorial_ftue_popup_upgrade_souvenir");
  const auto info = UpgradeSouvenirInfoOverlayUIController::Instance();
  // The explanation is optional. Without its controller the step goes straight on to completion.
  if (info) {
    info->Show();
    co_await WaitForSignal(this, &info->ButtonContinue()->onClick);
  }
  Complete();
  TrackOnce(PrefsTrackForceTapButtonContinueInGetMoreMoneyPopup, "tap",
            "tutorial_ftue_popup_get_more_money_tips");
}

}  // namespace peel
