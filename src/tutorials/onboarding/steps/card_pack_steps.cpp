/*
 * Runs three menu steps as coroutines: finishing the first building, opening the first city's
 * cards, and taking a free pack from the shop. Each routine waits for the menu, leaves through
 * Complete if the step is not due or already done, then alternates between pointing the shared
 * hand at a target and waiting for the signal or page that answers it. SaveAsCompleted comes as
 * soon as the deciding action has happened, Complete only after the popups that follow it.
 * Whatever is lifted above the dimmer by its sorting order has to be put back before the routine
 * goes on.
 */
#include "tutorials/onboarding/steps/card_pack_steps.h"

#include <fmt/format.h>

#include "collections/album/collection_info_overlays.h"
#include "collections/album/gacha_card_collection_page.h"
#include "collections/album/gacha_city_cards_popup_ui_controller.h"
#include "collections/album/gacha_city_ui.h"
#include "collections/city/building_controller.h"
#include "collections/city/city_early_controller.h"
#include "collections/city/ui/building_ui_controller.h"
#include "collections/city/ui/building_welcome_panel_controller.h"
#include "collections/gacha_collections_controller.h"
#include "collections/packs/gacha_pack.h"
#include "collections/packs/gacha_reward_popup_ui_controller.h"
#include "collections/packs/shop/gacha_card_pack.h"
#include "collections/packs/shop/gacha_pack_popup_confirmation_purchase_ui_controller.h"
#include "core/player/user_data.h"
#include "economy/popup/reward_popup_controller.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text.h"
#include "menus/linear/linear_ftue_books_controller.h"
#include "menus/linear/linear_ftue_building_controller.h"
#include "menus/main/main_menu_ui_controller.h"
#include "menus/tabs/menu_page.h"
#include "menus/tabs/menu_ui.h"
#include "platform/orvo_analytics.h"
#include "shell/tib_controller.h"
#include "store/shop/shop_ui_controller.h"
#include "store/shop/shop_window_ui.h"
#include "tutorials/hands/icon_hand_ui.h"
#include "tutorials/onboarding/linear_ftue_on_boarding_manager.h"
#include "tutorials/onboarding/overlays/interactable_overlay_ui.h"
#include "tutorials/onboarding/steps/city_steps.h"

namespace peel {
namespace {

constexpr float LiftDelaySeconds = 0.3f;
constexpr float AfterWelcomeSeconds = 0.15f;
constexpr int MaxLevelIndexReset = 4;

bool IsCityEarly() { return MenuSnapshots::MetaIntroModeOnStart() == MetaIntroMode::CityEarly; }

// Inactive nodes are searched too, so the page is found even while it is switched off.
Ref<GachaCardCollectionPage> CardPage() {
  return MenuOnBoarding::Menu()
      .pageGachaCardCollection->GetNode()
      .FindInChildren<GachaCardCollectionPage>(Search::IncludeInactive);
}

}  // namespace

// ---- OnBoardingGacha

bool OnBoardingGacha::IsTimeToOnBoard() const {
  // The money must cover the maximum cost because, once begun, the step holds the player at the
  // upgrade button until the building reports its top level.
  return MenuSnapshots::IsLinearFTUEEnabledOnStart() &&
         LinearFtueBooksController::GetCurrentLinearLevel() >= 3 &&
         UserData::Money() >= LinearFtueBuildingController::Instance()->FTUEStickerMaxUpgradeCost();
}

bool OnBoardingGacha::IsSkipOnBoarding() const { return !MenuSnapshots::IsCityEnabledOnStart(); }

void OnBoardingGacha::Play() {
  OnBoarding::Play();
  StartScript(PlayRoutine());
}

Routine OnBoardingGacha::PlayRoutine() {
  co_await WaitForMenu(true);
  const auto city = BuildingController::Instance();
  if ((city && city->GetBuildingUpgradedToMaxCount() > 0) ||
      LinearFtueBuildingController::Instance()->GetBuildingInfo().completedLevel > 0) {
    // This only saves; the check below then finds the step completed and ends it, so a player who
    // already has the building leaves by the same exit as one who is not due.
    SaveAsCompleted();
  }
  if (!IsTimeToOnBoard() || IsOnBoardingCompleted() || !city) {
    Complete();
    co_return;
  }
  co_await SettleMenu();
  // Back to "no answer yet", so that stage 2 cannot go on with an answer from before.
  arg = -1;
  co_await UpgradeRoutine();
}

Routine OnBoardingGacha::UpgradeRoutine() {
  const Ref<BuildingUIController> cityPage = BuildingUIController::Instance();
  // Connected before the tab can be tapped, or the answer that comes with the page would be
  // missed. The first answer stands: once false has set arg to 0, a later true leaves it at 0.
  cityPage->OnCheckHasShownWelcomePanel.Connect(this, [this](bool shows) {
    if (arg < 0) arg = shows ? 1 : 0;
  });
  const bool isOnCity = MainMenuUIController::Instance()->IsBuildingUIActive();
  // On an open city page the greeting may be up already. The message waits until it has gone, and
  // 0.15 seconds more, so that the two do not lie over each other.
  if (isOnCity) {
    co_await WaitWhile([] {
      const auto page = BuildingUIController::Instance();
      return page && page->BuildingWelcomePanel() && page->BuildingWelcomePanel()->IsShowing();
    });
    co_await WaitSeconds(AfterWelcomeSeconds);
  }
  weHaveMoneyOverlayUI->onButtonOverlayClicked.Connect(
      this, [] { TrackOnce(PrefsTrackCloseWeHaveMoreMoney, "close", "we_have_more_money"); });
  weHaveMoneyOverlayUI->Show();
  co_await WaitForSignal(this, &weHaveMoneyOverlayUI->onHide);

  // Stage 1: the city tab, unless the city shows already.
  iconHand->SetSortingOrder(weHaveMoneyOverlayUI->SortingOrder());
  MenuUI& cityTab = *Menu().buildingModePageTabIndicator;
  if (isOnCity) {
    // The greeting has been waited out above and no tab change follows that would bring an answer,
    // so it is set by hand. Otherwise stage 2 could wait forever.
    arg = 0;
  } else {
    PointAtTab(cityTab);
    co_await WaitForPage(this, Menu().pageBuilding);
  }
  TrackOnce(PrefsTrackEnterMetaTab, "enter", "meta_tab");
  // Only the hand goes. The dimmer stays up until the hand points again in stage 3.
  HideHand(/*keepsOverlay=*/true);
  cityTab.ResetCanvas();

  // Stage 2: the city's greeting goes first.
  co_await WaitUntil([this] { return arg >= 0; });
  if (arg == 1) {
    co_await WaitWhile([] {
      const auto page = BuildingUIController::Instance();
      return page && page->BuildingWelcomePanel() && page->BuildingWelcomePanel()->IsShowing();
    });
  }

  // Stage 3: every upgrade of the first building, until it is at its top.
  const Ref<BuildingController> city = BuildingController::Instance();
  const Ref<StickerBuilding> building = city->FTUEStickerBuilding();
  const Ref<UpgradeStickerUIBuilding> button = OnBoardingMeta::UpgradeButtonOf(*building);
  const int hand = iconHand->SortingOrder();
  const Ref<Node> money = BuildingUIController::Instance()->MoneyCurrencyUI();
  // With the hand at 10, the money counter and the building go to 11 and the upgrade button to 12,
  // so the button stays above the building it belongs to and all three stand above the dimmer.
  LiftMoneyCounter(*money, hand + 1);
  Point(&button->GetNode(), hand_rotation::AtBuilding);
  co_await WaitSeconds(LiftDelaySeconds);
  building->SetSortingOrder(hand + 1);
  button->SetSortingOrder(hand + 2);
  // The listener and the wait below share this flag on the heap, so neither depends on a local of
  // the routine.
  const auto isMax = std::make_shared<bool>(false);
  button->OnUpgrade.Connect(this, [building, isMax, hand](bool reachedMax) {
    // Set again on each upgrade, so the building is above the dimmer for the next tap whatever the
    // upgrade did to its order.
    building->SetSortingOrder(hand + 1);
    const int levelIndex = building->StickerLevelIndex();
    // The level index decides how the spent money is read: index 4 still uses the plain getter and
    // is reported as upgrade_building_5, index 5 and above use the one that does not flush.
    OrvoAnalytics::EconomyEvent({
        .purchaseName = fmt::format("upgrade_building_{}", levelIndex + 1),
        .spentProducts = levelIndex <= MaxLevelIndexReset
                             ? UserData::GetAccumulatedConsumedMoney()
                             : UserData::GetAccumulatedConsumedMoneyWithoutFlush(),
        .receivedProducts = UserData::GetAccumulatedProducts(true),
        .purchaseLocation = "building_page",
    });
    // Earlier upgrades only send their event. The flag is never cleared, so the first report of
    // the top level ends the wait.
    if (reachedMax) *isMax = true;
  });
  co_await WaitUntil([isMax] { return *isMax; });
  // Before the orders are reset: a listener still connected would lift the building again on
  // another upgrade.
  button->OnUpgrade.Disconnect(this);
  building->ResetSortingOrder();
  button->ResetSortingOrder();
  LowerMoneyCounter(*money);
  HideHand();
  // Saved before the pack popup is waited for, so a menu left in between does not ask for the
  // building again.
  SaveAsCompleted();
  // In the early city mode the pack is reported when the collect button is tapped, in the other
  // modes right here.
  if (IsCityEarly()) {
    // The popup drops its button's listeners each time it hides.
    if (const auto popup = RewardPopupController::Instance()) {
      popup->ButtonCollect()->onClick.Connect(
          this, [] { TrackOnce(PrefsTrackReceiveGachaPack, "receive", "collect_booster_pack"); });
    }
  } else {
    TrackOnce(PrefsTrackReceiveGachaPack, "receive", "gacha_pack");
  }
  co_await WaitForSignal(this, &GachaRewardPopupUIController::Instance()->OnClose);
  iconHand->Hide();
  Complete();
}

// ---- OnBoardingGachaCardCollection

bool OnBoardingGachaCardCollection::IsTimeToOnBoard() const {
  const int cards = GachaCollectionsController::Instance()->GetTotalCollectedCardsCount();
  // With the city on, only a collected card makes the step due. Without it, linear level 2 is
  // enough even with no cards, and so is a single card on a lower level.
  if (MenuSnapshots::IsCityEnabledOnStart()) return cards > 0;
  return LinearFtueBooksController::GetCurrentLinearLevel() >= 2 || cards > 0;
}

void OnBoardingGachaCardCollection::Play() { StartScript(PlayRoutine()); }

Routine OnBoardingGachaCardCollection::PlayRoutine() {
  co_await WaitForMenu(true);
  if (!IsTimeToOnBoard() || IsOnBoardingCompleted()) {
    Complete();
    co_return;
  }
  co_await SettleMenu();

  if (IsCityEarly() && !CityEarlyController::IsGachaUnlockedWithoutCompletingBucketRequirement()) {
    if (const auto cityPage = BuildingUIController::Instance()) {
      // -1 is no answer yet, 0 no greeting, 1 a greeting. The connection is on the heap because
      // the listener has to disconnect itself with a handle that exists only after Connect has
      // returned.
      const auto answer = std::make_shared<int>(-1);
      const auto connection = std::make_shared<Connection>();
      *connection =
          cityPage->OnCheckHasShownWelcomePanel.Connect(this, [answer, connection](bool shows) {
            *answer = shows ? 1 : 0;
            BuildingUIController::Instance()->OnCheckHasShownWelcomePanel.Disconnect(*connection);
          });
      co_await WaitUntil([answer] { return *answer >= 0; });
      if (*answer == 1) {
        TibController::Instance()->DisableInput();
        // Gives the panel a frame to appear. Asked at once, IsShowing could still be false and the
        // wait would end before the greeting began.
        co_await NextFrame();
        co_await WaitWhile([] {
          const auto page = BuildingUIController::Instance();
          return page && page->BuildingWelcomePanel() && page->BuildingWelcomePanel()->IsShowing();
        });
        // Pairs with DisableInput above; an exit added between the two would have to enable the
        // input as well.
        TibController::Instance()->EnableInput();
      }
    }
  }

  // Stage 1: the card tab.
  iconHand->SetSortingOrder(welcomeToCollectionOverlayUI->SortingOrder());
  MenuUI& cardTab = *Menu().gachaCardCollectionTabIndicator;
  PointAtTab(cardTab);
  co_await WaitForPage(this, Menu().pageGachaCardCollection);
  TrackOnce(PrefsTrackForceTapCollectionTab, "open", "collection_tab_1");
  HideHand();
  cardTab.ResetCanvas();

  // Stage 2: the welcome.
  welcomeToCollectionOverlayUI->onButtonOverlayClicked.Connect(
      this, [] { TrackOnce(PrefsTrackCloseWelcomeToCard, "close", "welcome_to_card_collection"); });
  welcomeToCollectionOverlayUI->Show();
  co_await WaitForSignal(this, &welcomeToCollectionOverlayUI->onHide);

  // Stage 3: the first city's tile, which opens its cards.
  if (!cityUI) {
    if (const auto page = CardPage()) cityUI = page->GetCityUI(1);
  }
  // With no tile to tap, the step ends without being saved and stays due for a later menu.
  if (!cityUI) {
    Complete();
    co_return;
  }
  // One above the hand's order, so the tile can be tapped through the dimmer: with the hand at 10
  // it goes to 11.
  cityUI->SetSortOrder(iconHand->SortingOrder() + 1);
  Point(&cityUI->GetNode(), hand_rotation::AtScreen);
  co_await WaitForSignal(this, &cityUI->onClick);
  TrackOnce(PrefsTrackForceSelectOneCity, "select", "city_1");
  HideHand();
  cityUI->ResetSortingOrder();
  // The tap on the tile is what counts; a relaunch while the cards are open does not start the
  // step over.
  SaveAsCompleted();
  if (const auto info = GachaCollectionTutorialPopupInfoUIController::Instance()) info->Show();

  // Stage 4: until the cards are put away.
  const auto cards = GachaCityCardsPopupUIController::Instance();
  // Waited for only while the popup is up. If it is not showing, OnHide might not come again and
  // the step would hang.
  if (cards && cards->IsShowing()) co_await WaitForSignal(this, &cards->OnHide);
  Complete();
}

// ---- OnBoardingGetEpicPack

bool OnBoardingGetEpicPack::IsTimeToOnBoard() const {
  const auto manager = LinearFtueOnBoardingManager::Instance();
  if (!manager) return false;
  const auto cardCollection = manager->GachaCardCollectionOnBoarding();
  const auto assemble = manager->AssembleCardsOnBoarding();
  // Due only between two other steps: the card collection is done and the assembling is not. If
  // either is missing, the answer is no.
  return cardCollection && cardCollection->IsOnBoardingCompleted() && assemble &&
         !assemble->IsOnBoardingCompleted();
}

void OnBoardingGetEpicPack::Play() { StartScript(PlayRoutine()); }

// Movement is stopped on both calls, so a list still gliding cannot carry the card away from the
// hand. A hold must be followed by a release, or the shop stays unscrollable.
void OnBoardingGetEpicPack::HoldShop(bool isHeld) {
  if (const auto shop = ShopUIController::Instance()) {
    shop->Window().Scroll().StopMovement();
    shop->Window().Scroll().SetEnabled(!isHeld);
  }
}

void OnBoardingGetEpicPack::RestorePrice() {
  // The exchange makes a second call harmless: the purchase restores the price and clears the
  // flag, and OnDestroy later returns here. It also leaves the price alone if it was never
  // lowered.
  if (!std::exchange(isPriceLowered, false)) return;
  GachaPack::Large.ResetPrice();
}

Routine OnBoardingGetEpicPack::PlayRoutine() {
  co_await WaitForMenu(true);
  if (!IsTimeToOnBoard() || IsOnBoardingCompleted()) {
    Complete();
    co_return;
  }
  iconHand->SetSortingOrder(letsGetCardsOverlayUI->SortingOrder() + 1);
  co_await SettleMenu();
  letsGetCardsOverlayUI->Show();

  // Stage 1: the shop tab, unless the shop shows already.
  MenuUI& shopTab = *Menu().shopPageTabIndicator;
  // If the shop is open already, the message is not waited for here; that happens further down,
  // just before the hand points at the card.
  if (!Menu().pageShop->IsSelected()) {
    co_await WaitForSignal(this, &letsGetCardsOverlayUI->onHide);
    PointAtTab(shopTab);
    co_await WaitForPage(this, Menu().pageShop);
  }

  // Stage 2: the large pack, on the house.
  TrackOnce(PrefsTrackEnterShopPage, "enter", "shop_entered");
  shopTab.ResetCanvas();
  iconHand->Hide();
  Ref<GachaCardPack> card;
  if (const auto shop = ShopUIController::Instance()) {
    for (const Ref<GachaCardPack>& each :
         shop->Window().GetNode().FindAllInChildren<GachaCardPack>(Search::IncludeInactive)) {
      // Compared by address, as Large is one shared object. With several matching cards the last
      // one is kept.
      if (each->Pack() == &GachaPack::Large) card = each;
    }
  }
  // Left before the price is touched, so there is nothing to restore, and the step stays unsaved.
  if (!card) {
    HideHand();
    Complete();
    co_return;
  }
  // The price belongs to the shared pack, not to this card. That is why it has to be restored, and
  // why the card is given the pack again after each change.
  GachaPack::Large.SetPrice(0);
  isPriceLowered = true;
  card->SetPack(GachaPack::Large);
  MainMenuUIController::Instance()->ScrollToShopGachaPacksSection();
  co_await WaitRealSeconds(LiftDelaySeconds);
  // Passes at once if the player came by the tab, since the message has closed by then.
  co_await WaitWhile([this] { return letsGetCardsOverlayUI->IsShowing(); });
  card->SetSortingOrder(iconHand->SortingOrder() + 1);
  Point(&card->TextPriceTransform()->GetNode(), hand_rotation::AtScreen);
  // A drag on the lifted card would scroll its button out of reach under the dimmer.
  HoldShop(true);
  co_await WaitForSignal(this, &card->OnBuy);
  HoldShop(false);

  // Stage 3: the confirmation, which cannot be closed unbought.
  card->ResetSortingOrder();
  HideHand();
  const Ref<GachaPackPopupConfirmationPurchaseUIController> popup =
      GachaPackPopupConfirmationPurchaseUIController::Instance();
  // The popup is a shared instance, so its close button must be brought back below for later
  // purchases.
  popup->HideButtonClose();
  // The popup can be bought from and closed during the delay below, and a wait for the signal
  // begun afterwards would miss that. The flag remembers it: the hand is then not pointed at a
  // closed popup, and the last wait passes at once.
  const auto closed = std::make_shared<bool>(false);
  popup->OnPurchase.Connect(this, [this] { HideHand(); });
  popup->OnPurchased.Connect(this, [this, card] {
    RestorePrice();
    card->SetPack(GachaPack::Large);
    // Raised inside the purchase: the flag reaches the disk in the save of the pack it gave, or a
    // relaunch would give the pack away again.
    SaveAsCompleted();
  });
  popup->OnClose.Connect(this, [closed] { *closed = true; });
  co_await WaitRealSeconds(LiftDelaySeconds);
  if (!*closed) {
    // The popup has a fixed order of its own, so the hand moves above it for this one tap and gets
    // its former order back afterwards.
    iconHand->SetSortingOrder(GachaPackPopupConfirmationPurchaseUIController::SortingOrder + 1);
    iconHand->SetRotation(hand_rotation::AtScreen);
    iconHand->SetTarget(&popup->ButtonPurchaseTransform()->GetNode());
    iconHand->AnimateTap();
  }
  co_await WaitUntil([closed] { return *closed; });
  popup->OnPurchase.Disconnect(this);
  popup->OnPurchased.Disconnect(this);
  popup->OnClose.Disconnect(this);
  popup->ShowButtonClose();
  HideHand();
  iconHand->SetSortingOrder(letsGetCardsOverlayUI->SortingOrder() + 1);
  // The pack may be opening already; the step ends only once it has been put away.
  if (const auto pack = GachaRewardPopupUIController::Instance(); pack && pack->IsShowing()) {
    co_await WaitForSignal(this, &pack->OnClose);
  }
  Complete();
}

}  // namespace peel
