/*
 * Leads the player to the first building upgrade, once from the menu and once from inside a level.
 * The menu step is a single coroutine that goes from the city tab through the upgrade and two
 * messages back to the home tab and the play button. The in-level step is driven by signals
 * instead: money counter updates trigger the message, its closing brings the hand to the city
 * button, and the level is paused from the message on. Both save themselves before their closing
 * taps, so a restart does not lead the player through them again.
 */
#include "tutorials/onboarding/steps/city_steps.h"

#include <fmt/format.h>

#include "collections/city/book_building.h"
#include "collections/city/building_controller.h"
#include "collections/city/ui/building_ui_controller.h"
#include "collections/city/ui/building_welcome_panel_controller.h"
#include "core/levels/level_metadata.h"
#include "core/player/user_data.h"
#include "core/save/secure_prefs.h"
#include "economy/counters/money_currency_ui_controller.h"
#include "engine/ui/canvas.h"
#include "level_ui/hud/button_city_notification.h"
#include "level_ui/in_game_ui_controller.h"
#include "menus/books/book_ui.h"
#include "menus/linear/button_level_action_ui.h"
#include "menus/linear/linear_ftue_books_controller.h"
#include "menus/linear/linear_ftue_building_controller.h"
#include "menus/linear/linear_level_progression_ui.h"
#include "menus/linear/selected_level_background_ui.h"
#include "menus/main/main_menu_ui_controller.h"
#include "menus/tabs/menu_page.h"
#include "menus/tabs/menu_ui.h"
#include "platform/event_data.h"
#include "platform/orvo_analytics.h"
#include "puzzle/game_controller.h"
#include "shell/application/feature_flags.h"
#include "tutorials/hands/hand_gesture_controller.h"
#include "tutorials/hands/icon_hand_ui.h"
#include "tutorials/onboarding/overlays/interactable_overlay_ui.h"
#include "tutorials/page/tutorial_book_ui_controller.h"

namespace peel {
namespace {

constexpr float LiftDelaySeconds = 0.3f;
constexpr float WaitBeforeWatchingSeconds = 1;
constexpr int OverlayAboveBoard = 100;

/// What the level's own reports say of it, for the two taps inside it.
EventData LevelMissionData(const GameController& level) {
  const LevelMode& mode = level.CurrentLevelMode();
  // A level without metadata is reported with an empty name.
  return EventData{
      {"mission_data",
       EventData{{"mission_type", mode.MissionName()},
                 {"mission_name", level.Metadata() ? level.Metadata()->title : std::string()},
                 {"mission_id", std::to_string(LinearFtueBooksController::GetLinearLevel(
                                    mode, level.CurrentLevel()))},
                 {"mission_attempt", 1}}}};
}

// A missing page or panel counts as not showing, so a wait on this ends instead of hanging.
bool IsWelcomePanelShowing() {
  const auto page = BuildingUIController::Instance();
  return page && page->BuildingWelcomePanel() && page->BuildingWelcomePanel()->IsShowing();
}

}  // namespace

// ---- OnBoardingMeta

bool OnBoardingMeta::IsCompleted() { return SecurePrefs::GetBool(PrefsID); }

// Matches by address, so the building must be the city's own object and not a copy. Inactive nodes
// are searched because the page may not be the selected one. The answer is null if no button
// belongs to the building.
Ref<UpgradeStickerUIBuilding> OnBoardingMeta::UpgradeButtonOf(const StickerBuilding& building) {
  for (const Ref<UpgradeStickerUIBuilding>& button :
       Menu().pageBuilding->GetNode().FindAllInChildren<UpgradeStickerUIBuilding>(
           Search::IncludeInactive)) {
    if (button->Building() == &building) return button;
  }
  return nullptr;
}

bool OnBoardingMeta::IsTimeToOnBoard() const {
  return MenuSnapshots::IsLinearFTUEEnabledOnStart() && MenuSnapshots::IsCityEnabledOnStart() &&
         UserData::Money() >= LinearFtueBuildingController::Instance()->FTUEStickerUpgradeCost();
}

bool OnBoardingMeta::IsSkipOnBoarding() const { return !MenuSnapshots::IsCityEnabledOnStart(); }

void OnBoardingMeta::Play() {
  OnBoarding::Play();
  StartScript(PlayRoutine());
}

Routine OnBoardingMeta::PlayRoutine() {
  co_await WaitForMenu(true);
  LinearFtueBuildingController& costs = *LinearFtueBuildingController::Instance();
  // This adds an upper bound to IsTimeToOnBoard. With costs of 100 for one upgrade and 500 as the
  // maximum, 300 coins play the step, while 500 save it as skipped; OnBoardingGacha asks for that
  // same maximum.
  if (costs.GetBuildingInfo().completedLevel > 0 || BuildingController::HasUpgradedAnyBuilding() ||
      UserData::Money() >= costs.FTUEStickerMaxUpgradeCost()) {
    SecurePrefs::SetBool(PrefsIsSkippingOnBoardingMeta, true);
    SaveAsCompleted();
  }
  const Ref<BuildingController> city = BuildingController::Instance();
  const Ref<StickerBuilding> building = city ? city->FTUEStickerBuilding() : nullptr;
  // Each lookup passes a null on, so the one test of the button below also covers a missing city
  // or building.
  const Ref<UpgradeStickerUIBuilding> button = building ? UpgradeButtonOf(*building) : nullptr;
  if (!IsTimeToOnBoard() || IsOnBoardingCompleted() || !button) {
    Complete();
    co_return;
  }
  iconHand->SetSortingOrder(fullyUpgradeBuildingOverlay->SortingOrder());
  co_await SettleMenu();

  // The city page says whether it greets the player, now and when it is next selected.
  const Ref<BuildingUIController> cityPage = BuildingUIController::Instance();
  // This answer stands if the menu is on the city already. Otherwise the signal that comes with
  // the page replaces it before stage 2 reads it.
  arg = cityPage->CanShowWelcomePanel() ? 1 : 0;
  const auto connection = std::make_shared<Connection>();
  *connection = cityPage->OnCheckHasShownWelcomePanel.Connect(this, [this, connection](bool shows) {
    arg = shows ? 1 : 0;
    BuildingUIController::Instance()->OnCheckHasShownWelcomePanel.Disconnect(*connection);
  });

  // Stage 1: the city tab, unless the menu opened on the city.
  MenuUI& cityTab = *Menu().buildingModePageTabIndicator;
  if (!Menu().pageBuilding->IsSelected()) {
    PointAtTab(cityTab);
    co_await WaitForPage(this, Menu().pageBuilding);
  }
  HideHand(/*keepsOverlay=*/true);
  cityTab.ResetCanvas();

  // Stage 2: the greeting goes first.
  co_await NextFrame();
  // The frame waited above lets the panel appear first; asked too early, it would count as not
  // showing and the hand would point over the greeting.
  if (arg == 1) co_await WaitWhile(IsWelcomePanelShowing);

  // Stage 3: the first upgrade.
  const int hand = iconHand->SortingOrder();
  // Of the counters, only the money stands above the dimmer: the badge's would open the board.
  const Ref<Node> money = cityPage->MoneyCurrencyUI();
  LiftMoneyCounter(*money, hand + 1);
  Point(&button->GetNode(), hand_rotation::AtBuilding);
  co_await WaitRealSeconds(LiftDelaySeconds);
  // The button joins the money counter one above the hand: with the hand at 10, both stand at 11.
  button->SetSortingOrder(hand + 1);
  // Any single upgrade is enough here, unlike in OnBoardingGacha, which holds on until the
  // building is at its maximum.
  co_await WaitForSignal(this, &button->OnUpgrade);

  OrvoAnalytics::EconomyEvent({
      .purchaseName = fmt::format("upgrade_building_{}", building->StickerLevelIndex() + 1),
      .spentProducts = UserData::GetAccumulatedConsumedMoney(),
      .receivedProducts = UserData::GetAccumulatedProducts(true),
      .purchaseLocation = "building_page",
  });
  // Saved as soon as the upgrade is made. The later stages only show the way, and leaving the menu
  // during them does not bring the step back.
  SaveAsCompleted();
  // The dimmer stays behind the message and comes down at the end of stage 4, so the screen does
  // not light up in between.
  HideHand(/*keepsOverlay=*/true);
  LowerMoneyCounter(*money);

  // Stage 4: the building has come up.
  fullyUpgradeBuildingOverlay->onButtonOverlayClicked.Connect(this, [] {
    TrackOnce(PrefsTrackCloseFullyUpgradeBuilding, "close", "fully_upgrade_building");
  });
  // The upgrade button stays above the dimmer while it shows.
  fullyUpgradeBuildingOverlay->KeepClearOf(button->GetNode());
  fullyUpgradeBuildingOverlay->Show();
  co_await WaitForSignal(this, &fullyUpgradeBuildingOverlay->onHide);
  button->ResetSortingOrder();
  iconHand->HideOverlay();

  // Stage 5: where more money comes from.
  letsEarnMoneyOverlay->onButtonOverlayClicked.Connect(
      this, [] { TrackOnce(PrefsTrackCloseLetsEarnMoreMoney, "close", "lets_earned_more_money"); });
  // The counter is lifted only after the message has come up. The lambda runs after this
  // statement, so it holds its own refs to the overlay and the counter.
  letsEarnMoneyOverlay->Show().OnComplete([overlay = letsEarnMoneyOverlay, money] {
    LiftMoneyCounter(*money, overlay->SortingOrder() + 1);
  });
  co_await WaitForSignal(this, &letsEarnMoneyOverlay->onHide);
  LowerMoneyCounter(*money);

  // Stage 6: back home.
  MenuUI& homeTab = *Menu().homePageTabIndicator;
  iconHand->SetRotation(hand_rotation::AtMenuTab);
  iconHand->SetTarget(homeTab.Indicator());
  iconHand->ShowOverlay().OnComplete([this, tab = Ref(&homeTab)] {
    tab->SetSortingOrder(iconHand->SortingOrder());
    iconHand->AnimateTap();
  });
  co_await WaitForPage(this, Menu().pageHome);
  // This is another kind of event than TrackOnce sends, so its key is tested here directly to
  // report it a single time.
  if (IsFirstReport(PrefsTrackEnterHomeTab)) {
    OrvoAnalytics::MissionAbandoned({
        .missionType = "city",
        .missionName = city->Metadata() ? city->Metadata()->title : std::string(),
        .missionID = std::to_string(city->CurrentLevel()),
    });
  }
  homeTab.ResetCanvas();
  HideHand();

  // Stage 7: onto the play button, which starts the next book. Only the list of the linear look
  // has one; elsewhere the step ends here rather than point at nothing under its dimmer.
  const Ref<LinearLevelProgressionUI> list = LinearLevelProgressionUI::Instance();
  // The step was saved after the upgrade, so this exit loses nothing.
  if (MenuSnapshots::BookUILooksOnStart() != BookUILooks::LinearFTUE || !list ||
      !list->GetNode().IsActiveInHierarchy()) {
    Complete();
    co_return;
  }
  const Ref<ButtonLevelActionUI> play = list->ButtonLevelAction();
  const Ref<SelectedLevelBackgroundUI> highlight = list->SelectedLevelBackground();
  const Ref<BookUI> card = list->CurrentBookUI();
  // Scrolling would move the play button away from the hand, so it is off until the button has
  // been tapped.
  list->DisableScroll();
  play->GetNode().SetActive(false);
  play->GetNode().SetActive(true);
  const int order = iconHand->SortingOrder();
  // With the hand at 10, the play button and its highlight go to 11 and the book's card to 12,
  // above both. The list may have no current card, hence the checks.
  play->SetSortingOrder(order + 1);
  highlight->SetSortingOrder(order + 1);
  if (card) card->SetSortingOrder(order + 2);
  Point(&play->GetNode(), hand_rotation::AtBuilding);
  co_await WaitForSignal(this, &play->onClick);
  play->ResetSortingOrder();
  highlight->ResetSortingOrder();
  if (card) card->ResetSortingOrder();
  HideHand();
  list->EnableScroll();
}

// ---- InGameOnBoardingMeta

bool InGameOnBoardingMeta::IsCompleted() { return SecurePrefs::GetBool(PrefsID); }

bool InGameOnBoardingMeta::IsTimeToOnBoard() const {
  // Due only below linear level 2, and only until the menu step, to which this one leads, has been
  // completed.
  return FeatureFlags::IsCityEnabled() && GameController::IsLinearFTUEEnabledOnStart() &&
         LinearFtueBooksController::GetCurrentLinearLevel() < 2 && !OnBoardingMeta::IsCompleted();
}

void InGameOnBoardingMeta::OnStart() {
  OnBoarding::OnStart();
  StartRoutine(WatchRoutine());
}

Routine InGameOnBoardingMeta::WatchRoutine() {
  co_await WaitRealSeconds(WaitBeforeWatchingSeconds);
  // Tested once, after the delay. A step that is not due at this moment does not watch for the
  // rest of the level.
  if (!onBoardingSwitch || !IsTimeToOnBoard() || IsOnBoardingCompleted()) co_return;
  // Stays true until the step is over, which has three ends: a level that is gone or completed
  // when the money arrives, no city button to lead to, or the tap on that button.
  isWatching = true;
  MoneyCurrencyUIController::OnUpdateUI.Connect(this, &InGameOnBoardingMeta::OnMoneyUpdated);
  const auto hud = InGameUIController::Instance();
  useMoneyOverlayUI->SetRenderMode(CanvasMode::Camera);
  // With the board's canvas at 5 the message goes to 105. The hand later takes the same 105, and
  // the money counter and the city button are lifted to 106.
  useMoneyOverlayUI->SetSortingOrder(hud->CanvasBoardUI().SortingOrder() + OverlayAboveBoard);
}

void InGameOnBoardingMeta::OnMoneyUpdated() {
  // Runs on each update of the counter and stays connected until the money covers the first
  // upgrade.
  if (!FeatureFlags::IsCityEnabled() ||
      UserData::Money() < LinearFtueBuildingController::Instance()->FTUEStickerUpgradeCost()) {
    return;
  }
  // Disconnected before anything else, so that further counter updates cannot open the message a
  // second time.
  MoneyCurrencyUIController::OnUpdateUI.Disconnect(this);
  SaveAsCompleted();
  const auto level = GameController::Instance();
  // A level that is gone or has run its course gets no message, though the step already counts as
  // done.
  if (!level || level->HasSimulationCompleted()) {
    isWatching = false;
    return;
  }
  // The pause is held in the name of this object, so it has to be released with the same one, as
  // OnOverlayHidden does when there is no city button.
  level->PauseGame(this);
  // The level's own hands are put away, or they would point at the board beside the message.
  if (const auto hand = HandGestureController::Instance()) {
    hand->arePageGesturesEnabled = false;
    hand->HideIconHand();
  }
  if (auto* book = GetNode().Root().FindInChildren<TutorialBookUIController>())
    book->HideIconHand();
  useMoneyOverlayUI->onHide.Connect(this, &InGameOnBoardingMeta::OnOverlayHidden);
  useMoneyOverlayUI->Show();
  if (const auto money = InGameUIController::Instance()->MoneyCurrencyUI()) {
    LiftMoneyCounter(money->GetNode(), useMoneyOverlayUI->SortingOrder() + 1);
  }
}

void InGameOnBoardingMeta::OnOverlayHidden() {
  useMoneyOverlayUI->onHide.Disconnect(this);
  const auto level = GameController::Instance();
  EventData missionData = LevelMissionData(*level);
  MenuOnBoarding::TrackOnce(PrefsTrackCloseUseMoney, "close", "earned_money", &missionData);
  if (const auto money = InGameUIController::Instance()->MoneyCurrencyUI()) {
    LowerMoneyCounter(money->GetNode());
  }
  auto* button = GetNode().Root().FindInChildren<ButtonCityNotification>();
  if (!button) {
    // With no city button to lead to (the city came on after the level laid out its buttons),
    // the player stays in the level: it plays on, and its hand may point again.
    isWatching = false;
    if (const auto hand = HandGestureController::Instance()) hand->arePageGesturesEnabled = true;
    level->UnpauseGame(this);
    return;
  }
  // The hand takes over the message's render mode and order, so that its dimmer covers the board
  // just as the message did.
  iconHandUI->SetRenderMode(CanvasMode::Camera);
  iconHandUI->SetSortingOrder(useMoneyOverlayUI->SortingOrder());
  iconHandUI->SetRotation(hand_rotation::AtCityButton);
  iconHandUI->SetTarget(&button->GetNode());
  button->SetSortingOrder(iconHandUI->SortingOrder() + 1);
  iconHandUI->ShowOverlay().OnComplete([hand = iconHandUI] { hand->AnimateTap(); });
  const auto connection = std::make_shared<Connection>();
  *connection = button->OnClick.Connect(this, [this, connection, button = Ref(button)] {
    button->OnClick.Disconnect(*connection);
    const auto game = GameController::Instance();
    EventData data = LevelMissionData(*game);
    MenuOnBoarding::TrackOnce(PrefsTrackTapButtonCityNotification, "tap",
                              "button_city_notification", &data);
    iconHandUI->Hide();
    iconHandUI->HideOverlay();
    isWatching = false;
  });
}

}  // namespace peel
