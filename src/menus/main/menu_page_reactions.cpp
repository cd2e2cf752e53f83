/*
 * Reacts when a tab or sub-page of the menu opens, switching the top bar, colouring the
 * background, clearing dots and remembering what was opened. ListenToPages connects the handlers
 * once, and after that each selection arrives through a page's or the tab controller's onSelected.
 * Main pages set up the surroundings, and Home then passes its remembered sub-page to the menu's
 * SelectMode. The sub-page handlers share firstTimeOpeningHomePage, which the first of them to run
 * uses up. What is remembered lives outside the object, in HomePageMenuUI,
 * HomeCollectionPageMenuUI and MenuSnapshots.
 */
#include "menus/main/menu_page_reactions.h"

#include "collections/city/building_controller.h"
#include "collections/city/ui/building_tutorial_popup_info_ui_controller.h"
#include "core/kit/kit.h"
#include "core/player/user_data.h"
#include "menus/main/main_menu_ui_controller.h"
#include "menus/tabs/menu_page.h"
#include "menus/tabs/menu_ui.h"
#include "platform/orvo_analytics.h"
#include "shell/app_controller.h"

namespace peel {
namespace {

using PageMenu = HomePageMenuUI::PageMenu;
using CollectionMenu = HomeCollectionPageMenuUI::PageMenu;

constexpr Color PremiumBackground = Color::Hex(0xE6DCFB);

/// The last two pages overshoot, so that the strip ends well scrolled.
float StripPositionOf(PageMenu page) {
  // Were there five pages numbered from 0, the third would give 2 / 4 = 0.5 and the fifth 4 / 3,
  // which is past the end. The casts to float keep the division from being cut to a whole number.
  const int steps = HomePageMenuUI::PageMenuCount - (page < PageMenu::Progress ? 1 : 2);
  return static_cast<float>(page) / static_cast<float>(steps);
}

}  // namespace

// The menu is named as the listener in each connection, while the handlers run on this object. The
// helper takes const and non-const handlers alike, since their pointer type is deduced.
void MenuPageReactions::ListenToPages() {
  const auto on = [this](Ref<MenuPage> page, auto handler) {
    page->onSelected.Connect(&menu, [this, handler] { (this->*handler)(); });
  };
  on(view.pageHome, &MenuPageReactions::OnHomeSelected);
  on(view.pageCollection, &MenuPageReactions::OnCollectionSelected);
  on(view.pageShop, &MenuPageReactions::OnOtherTabSelected);
  on(view.pageGachaCardCollection, &MenuPageReactions::OnOtherTabSelected);
  on(view.pageDailyChallenge, &MenuPageReactions::OnOtherTabSelected);
  on(view.pageBuilding, &MenuPageReactions::OnBuildingSelected);
  on(view.pageNormalMode, &MenuPageReactions::OnNormalSelected);
  on(view.pageHardMode, &MenuPageReactions::OnHardSelected);
  on(view.pageHomePremium, &MenuPageReactions::OnHomePremiumSelected);
  on(view.pageProgressMode, &MenuPageReactions::OnProgressSelected);
  on(view.pageCompleteMode, &MenuPageReactions::OnCompleteSelected);
  view.tabController->onSelected.Connect(&menu, [this](TabIndicator& tab) { OnTabSelected(tab); });
}

// Recognises the premium tab by its address, so the view must hold the very indicator that the
// controller reports. Other tabs bring the usual colours back.
void MenuPageReactions::OnTabSelected(TabIndicator& indicator) const {
  const bool isPremium = &indicator == view.premiumPageTabIndicator.Get();
  view.imageBackground->SetColor(isPremium ? PremiumBackground : ui::palette::Mist);
  view.buttonSettings->GetNode().Get<ui::Chunk>().SetTone(isPremium ? ui::tone::Plum
                                                                    : ui::tone::Sky);
  MenuSnapshots::SetLastSelectedTabIndicatorId(view.tabController->GetPageId(indicator));
}

// A pending request for the hard mode page leaves everything here untouched, the top bar included.
// In the linear flow Normal is stored before the remembered page is read, so it replaces an older
// choice. A remembered Hard page that is locked is not selected.
void MenuPageReactions::OnHomeSelected() const {
  if (AppController::IsRequestHardModePage()) return;
  SwitchToGeneralUI();
  view.goNewFloatingButtons->SetActive(true);
  if (MenuSnapshots::IsLinearFTUEEnabledOnStart()) {
    HomePageMenuUI::SetLastOpenedHomePageMenu(PageMenu::Normal);
  }
  const PageMenu page = HomePageMenuUI::LastOpenedHomePageMenu();
  if (page != PageMenu::Hard || !view.pageHardMode->isLocked) menu.SelectMode(page);
}

void MenuPageReactions::OnOtherTabSelected() const {
  SwitchToGeneralUI();
  view.goNewFloatingButtons->SetActive(false);
}

void MenuPageReactions::OnCollectionSelected() const {
  OnOtherTabSelected();
  HomeCollectionPageMenuUI::SetLastOpenedHomeCollectionPageMenu(CollectionMenu::Collection);
  view.collectionPageTabIndicator->SetNotificationVisibility(false);
}

// With the city off the top bar stays as it was. The tutorial part runs only while the tutorial is
// unseen and the starting money has been given. Outside the linear flow the tutorial counts as
// seen even when there is no popup instance to show.
void MenuPageReactions::OnBuildingSelected() const {
  if (!MenuSnapshots::IsCityEnabledOnStart()) return;
  SwitchToBuildingUI();
  if (BuildingController::HasSeenTutorialBuilding() ||
      !BuildingController::HasGivenStartingMoney()) {
    return;
  }
  if (!MenuSnapshots::IsLinearFTUEEnabledOnStart()) {
    if (const auto info = BuildingTutorialPopupInfoUIController::Instance()) info->Show();
    BuildingController::SetHasSeenTutorialBuilding(true);
  }
  OrvoAnalytics::FeatureUnlocked("building", "meta");
}

// The page is remembered even when it is the first of the visit, but only later openings take over
// the scroll height of the Hard list.
void MenuPageReactions::OnNormalSelected() {
  HomePageMenuUI::SetLastOpenedHomePageMenu(PageMenu::Normal);
  if (PlaceStripIfFirst(StripPositionOf(PageMenu::Normal))) return;
  MatchHeight(*view.scrollRectNormalMode, *view.scrollRectHardMode);
}

void MenuPageReactions::OnHardSelected() {
  HomePageMenuUI::SetLastOpenedHomePageMenu(PageMenu::Hard);
  if (PlaceStripIfFirst(StripPositionOf(PageMenu::Hard))) return;
  MatchHeight(*view.scrollRectHardMode, *view.scrollRectNormalMode);
}

// As the first sub-page of a visit this only places the strip; the dot and the noticed flag change
// on a later selection.
void MenuPageReactions::OnHomePremiumSelected() {
  if (PlaceStripIfFirst(StripPositionOf(PageMenu::Premium))) return;
  SwitchToGeneralUI();
  HomePageMenuUI::SetLastOpenedHomePageMenu(PageMenu::Premium);
  view.goNotificationPremiumMode->SetActive(false);
  UserData::SetHasNoticedPremiumTab(true);
}

// The first opening is not reported as an interaction, but it is remembered like the others, for
// the home and the collection menus both.
void MenuPageReactions::OnProgressSelected() {
  if (!PlaceStripIfFirst(StripPositionOf(PageMenu::Progress))) {
    OrvoAnalytics::UiInteraction("open", "tab_inprogress");
  }
  HomePageMenuUI::SetLastOpenedHomePageMenu(PageMenu::Progress);
  HomeCollectionPageMenuUI::SetLastOpenedHomeCollectionPageMenu(CollectionMenu::Progress);
}

void MenuPageReactions::OnCompleteSelected() {
  if (!PlaceStripIfFirst(StripPositionOf(PageMenu::Complete))) {
    OrvoAnalytics::UiInteraction("open", "tab_complete");
  }
  HomePageMenuUI::SetLastOpenedHomePageMenu(PageMenu::Complete);
  HomeCollectionPageMenuUI::SetLastOpenedHomeCollectionPageMenu(CollectionMenu::Complete);
  view.goNotificationCompleteMode->SetActive(false);
  AppController::SetIsNewLevelCompleted(false);
}

// Reads and clears the flag in one step, so just one call for each object answers true, whichever
// sub-page makes it.
bool MenuPageReactions::PlaceStripIfFirst(float position) {
  if (!std::exchange(firstTimeOpeningHomePage, false)) return false;
  view.scrollHomeModeSelection->SetHorizontalNormalizedPosition(position);
  return true;
}

// Normal and Hard follow each other, so switching between them keeps the relative scroll position.
// While Hard is locked the list keeps its own.
void MenuPageReactions::MatchHeight(ScrollView& list, const ScrollView& other) const {
  if (view.pageHardMode->isLocked) return;
  list.SetVerticalNormalizedPosition(other.VerticalNormalizedPosition());
}

bool MenuPageReactions::IsBuildingUIActive() const {
  return view.buildingUI->IsActiveInHierarchy();
}

// Sets both sides outright instead of toggling, so page handlers can call it on each selection
// without knowing which bar is showing.
void MenuPageReactions::ShowCityInterface(bool isCity) const {
  view.buildingUI->SetActive(isCity);
  view.floatingLeaderboardButton->SetActive(isCity);
  view.goNewUI->SetActive(!isCity);
  // The city has counters of its own.
  view.rightButtonsParent->SetActive(!isCity);
}

}  // namespace peel
