/*
 * Opens tabs and sub-pages through routines that run on the menu, and works out where a returning
 * player should land. ReturnToLastBook makes that choice first and then starts ScrollRoutine,
 * which at the end of the frame scrolls the lists and starts the page routine kept in
 * selectPageEnumerator. The linear flow can open its last tab directly instead, and its lists are
 * not scrolled.
 */
#include "menus/main/menu_navigation.h"

#include "collections/city/ui/building_shop_popup_ui_controller.h"
#include "core/levels/level.h"
#include "core/levels/level_mode.h"
#include "engine/ui/controls/scroll_view.h"
#include "events/event_controller_helper.h"
#include "menus/main/main_menu_ui_controller.h"
#include "menus/premium/premium_page_menu_ui.h"
#include "menus/tabs/menu_page.h"
#include "menus/tabs/menu_ui.h"
#include "shell/app_controller.h"

namespace peel {
namespace {

using PageMenu = HomePageMenuUI::PageMenu;

/// Whether the mode's selected book is one that the home or the premium page lists.
bool IsShelfBook(const LevelMode& mode) {
  // A Custom book belongs on the shelf only if Premium is enabled and its metadata names a type
  // that counts as an event. With no metadata it does not. Collection and Daily books are left to
  // branches of their own in SelectPageBasedOnPreviousOpenedLevel.
  if (mode == LevelMode::Custom) {
    const LevelMetadata* metadata = mode.LoadMetadata(Level::GetSelected(mode));
    return AppController::IsPremiumEnabled() && metadata &&
           EventControllerHelper::Instance()->IsLevelEventTypeCategorizedAsEvent(
               metadata->levelEventType);
  }
  return mode == LevelMode::Normal || mode == LevelMode::Hard || mode == LevelMode::Premium ||
         mode == LevelMode::Vip || mode == LevelMode::Member;
}

bool ReturnsToCollectionTab() {
  return !MenuSnapshots::IsLinearFTUEEnabledOnStart() &&
         HomeCollectionPageMenuUI::LastOpenedHomeCollectionPageMenu() ==
             HomeCollectionPageMenuUI::PageMenu::Collection;
}

// An id that matches no mode falls back to Premium, so the caller always has a mode to scroll to.
const LevelMode& LastPaidMode() {
  const LevelMode* mode = LevelMode::FindById(PremiumPageMenuUI::LastOpenedLevelModeId());
  return mode ? *mode : LevelMode::Premium;
}

}  // namespace

void MenuNavigation::SelectHome() { menu.StartRoutine(TabRoutine(view.homePageTabIndicator)); }

void MenuNavigation::SelectCollection() {
  menu.StartRoutine(TabRoutine(view.collectionPageTabIndicator));
}

void MenuNavigation::SelectDailyChallenges() {
  menu.StartRoutine(TabRoutine(view.dailyPageTabIndicator));
}

void MenuNavigation::SelectBuildingPage() {
  menu.StartRoutine(TabRoutine(view.buildingModePageTabIndicator));
}

void MenuNavigation::SelectShop() {
  // Hidden first, so that the city's popup does not stay open over the Shop tab.
  if (const auto cityShop = BuildingShopPopupUIController::Instance()) cityShop->Hide();
  menu.StartRoutine(TabRoutine(view.shopPageTabIndicator));
}

void MenuNavigation::SelectDefaultPage() {
  view.tabController->SelectPage(view.homePageTabIndicator);
}

void MenuNavigation::SelectMode(PageMenu page) { menu.StartRoutine(ModeRoutine(page)); }

void MenuNavigation::SelectTabOnFirstTime(Ref<TabIndicator> tab) {
  // Kept for ScrollRoutine to start. There is room for one routine, so a later choice replaces an
  // earlier one.
  selectPageEnumerator = TabRoutine(tab);
}

void MenuNavigation::SelectModeOnFirstTime(PageMenu page) {
  selectPageEnumerator = ModeRoutine(page);
}

Routine MenuNavigation::TabRoutine(Ref<TabIndicator> tab) {
  co_await NextFrame();
  view.tabController->SelectPage(tab);
}

Routine MenuNavigation::ModeRoutine(PageMenu page) {
  // The strip has its switches in the order of the enumeration.
  view.tabControllerHome->SelectPage(static_cast<int>(page));
  // Opening the Hard sub-page counts as having seen its news, so its dot goes out.
  if (page == PageMenu::Hard) menu.SetNotification(view.goNotificationHardMode, false);
  // The sub-page is already selected by now, so the Home tab opens a frame later with the right
  // one showing.
  co_await TabRoutine(view.homePageTabIndicator);
}

// Three cases are told apart: a shelf book in the linear flow reopens the last tab at once, a
// Collection or Daily book leads to its own tab, and the rest go Home. The last two are only
// stored here and open after the scrolling.
void MenuNavigation::SelectPageBasedOnPreviousOpenedLevel() {
  const LevelMode* mode = LevelMode::FindById(Level::SelectedType());
  if (mode && IsShelfBook(*mode) && AppController::IsLinearFTUEEnabled()) {
    const int lastTab = MenuSnapshots::LastSelectedTabIndicatorId();
    // A negative id stands for no remembered tab; nothing is selected then, and the check below
    // falls back to Home.
    if (lastTab >= 0) view.tabController->SelectPage(lastTab);
    // That tab may have been closed since, and some page must open.
    const auto isOpen = [](const TabData& tab) { return tab.tabContent->IsSelected(); };
    if (std::ranges::none_of(view.tabController->TabPages(), isOpen)) SelectDefaultPage();
  } else if (mode == &LevelMode::Collection && ReturnsToCollectionTab()) {
    SelectTabOnFirstTime(view.collectionPageTabIndicator);
  } else if (mode == &LevelMode::Daily) {
    SelectTabOnFirstTime(view.dailyPageTabIndicator);
  } else {
    // Also reached when the selected type matches no mode: the null pointer equals neither address
    // above.
    SelectTabOnFirstTime(view.homePageTabIndicator);
  }
}

void MenuNavigation::ReturnToLastBook() {
  // A request for the Hard page outranks the book last played.
  if (AppController::IsRequestHardModePage()) {
    SelectModeOnFirstTime(PageMenu::Hard);
  } else {
    SelectPageBasedOnPreviousOpenedLevel();
  }
  menu.StartRoutine(ScrollRoutine());
}

Routine MenuNavigation::ScrollRoutine() {
  // Waiting for the end of the frame leaves the rest of the set-up time to finish before positions
  // are measured.
  co_await EndOfFrame();
  if (!MenuSnapshots::IsLinearFTUEEnabledOnStart()) ScrollListsToLastBooks();
  // The exchange empties the slot before the routine starts, so one choice is run once. The slot
  // is still empty when a tab was opened directly, and nothing starts.
  if (selectPageEnumerator) menu.StartRoutine(*std::exchange(selectPageEnumerator, std::nullopt));
}

void MenuNavigation::ScrollListsToLastBooks() const {
  const auto scroll = [](const LevelMode& mode, int64_t level, ScrollView& list) {
    // Level 0 means that none was given, and the mode's selected level is used. A remembered level
    // of 37 brings both the Normal and the Hard list to 37, while 0 sends each to its own
    // selection.
    ListScrolling::ScrollToSpesificLevelMode(mode, level != 0 ? level : Level::GetSelected(mode),
                                             list.Content(), list);
  };
  const int lastLevel = NormalHardPageMenuUI::LastOpenedLevel();
  scroll(LevelMode::Normal, lastLevel, *view.scrollRectNormalMode);
  scroll(LevelMode::Hard, lastLevel, *view.scrollRectHardMode);
  scroll(LastPaidMode(), 0, *view.scrollRectPremium);
  scroll(LevelMode::Collection, 0, *view.scrollRectCollection);
}

}  // namespace peel
