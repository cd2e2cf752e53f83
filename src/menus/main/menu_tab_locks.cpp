/*
 * Decides when the city, card and daily tabs open for a new player, and keeps the city and card
 * badges up to date. LockFirstTimeTabs locks the tabs with a goal in their bubbles, then opens
 * those already due. Later the card popups and the city's reward open more through the same checks
 * or narrower ones. The rules read the snapshots in MenuSnapshots, the player's level in the
 * linear chain, and saved progress. The city badge has a routine of its own, which waits for the
 * city to be ready before it listens for changes.
 */
#include "menus/main/menu_tab_locks.h"

#include <cctype>

#include <fmt/format.h>

#include "collections/album/gacha_city_cards_popup_ui_controller.h"
#include "collections/album/gacha_convert_special_item_popup_ui_controller.h"
#include "collections/city/building_controller.h"
#include "collections/city/city_early_controller.h"
#include "collections/gacha_collections_controller.h"
#include "collections/packs/gacha_reward_popup_ui_controller.h"
#include "core/player/user_data.h"
#include "core/widgets/bubbles/menu_tab_bubble_ui.h"
#include "economy/counters/money_currency_ui_controller.h"
#include "menus/books/book_ui.h"
#include "menus/linear/linear_ftue_books_controller.h"
#include "menus/linear/linear_ftue_building_controller.h"
#include "menus/main/main_menu_ui_controller.h"
#include "menus/tabs/menu_page.h"
#include "menus/tabs/menu_ui.h"
#include "shell/application/feature_flags.h"
#include "tutorials/onboarding/linear_ftue_on_boarding_manager.h"

namespace peel {
namespace {

using OnBoardings = LinearFtueOnBoardingManager;

// Either of these saved flags is enough to make the city tab due.
constexpr std::string_view PrefsOnBoardingMeta = "onboarding-meta";
constexpr std::string_view PrefsInGameOnBoardingMeta = "ingame_onboarding_meta";

// How many positions of the chain are completed when a tab opens.
constexpr int LevelsBeforeCity = 2;
constexpr int LevelsBeforeDaily = 3;
int LevelsBeforeCards() { return MenuSnapshots::IsCityEnabledOnStart() ? 2 : 1; }

// Compares with the level the player is on, not the last one finished: for 2 levels the answer is
// false at level 2 and true from level 3.
bool HasPassed(int levels) { return LinearFtueBooksController::GetCurrentLinearLevel() > levels; }

bool IsCityEarly() { return MenuSnapshots::MetaIntroModeOnStart() == MetaIntroMode::CityEarly; }

bool HasAnyCard() {
  return GachaCollectionsController::Instance()->GetTotalCollectedCardsCount() > 0;
}

// Where the city comes first only the city's own unlock counts; cards and levels are not looked
// at. Otherwise one card, the finished onboarding or enough levels will do.
bool IsCardTabDue() {
  if (IsCityEarly()) return CityEarlyController::IsGachaUnlocked();
  return HasAnyCard() || OnBoardings::IsGachaCardCollectionOnBoardingCompleted() ||
         HasPassed(LevelsBeforeCards());
}

// One reason is enough. Money can open the tab before the levels do, once it covers the first
// sticker upgrade.
bool IsCityTabDue() {
  return HasPassed(LevelsBeforeCity) ||
         UserData::Money() >= LinearFtueBuildingController::Instance()->FTUEStickerUpgradeCost() ||
         SecurePrefs::GetBool(PrefsOnBoardingMeta) ||
         SecurePrefs::GetBool(PrefsInGameOnBoardingMeta) ||
         BuildingController::HasUpgradedAnyBuilding();
}

std::string LevelGoal(int position) { return fmt::format("LEVEL {}", position); }

// Works on a copy of the title. The cast to unsigned char is needed because toupper is undefined
// for negative values, which a plain char may hold.
std::string FirstCityGoal() {
  std::string title = LevelMode::Building.LoadMetadata(1)->title;
  for (char& letter : title) {
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  }
  return title;
}

// A goal of LEVEL 2 reads "Complete LEVEL 2 to unlock", with the goal in colour.
void Lock(MenuUI& tab, std::string_view goal) {
  tab.SetIsLocked(true);
  tab.Bubble()->SetText(fmt::format("Complete <color=#339100>{}</color> to unlock", goal));
}

}  // namespace

// Changes nothing when the city is on. When it is off, the page is force-locked as well as the
// tab, and the money counters go too, except in the linear flow.
void MenuTabLocks::UpdateBuildingPageAB() const {
  if (MenuSnapshots::IsCityEnabledOnStart()) return;
  view.tabController->AddForcedLockedTabContent(view.pageBuilding);
  MenuUI& cityTab = *view.buildingModePageTabIndicator;
  cityTab.ChangeToComingSoon();
  cityTab.SetIsLocked(true);
  // No level opens it, so it has nothing to promise: a tap does nothing.
  cityTab.SetForceNotShowBubble(true);
  if (!MenuSnapshots::IsLinearFTUEEnabledOnStart()) MoneyCurrencyUIController::HideAllInstances();
}

void MenuTabLocks::ShowPremiumTabInPlaceOfCity() const {
  view.buildingModePageTabIndicator->SetActive(false);
  view.premiumPageTabIndicator->SetActive(true);
  for (const Ref<BookUI>& card : view.pagePremiumLevels->GetNode().FindAllInChildren<BookUI>()) {
    card->ForceReinitialize();
  }
}

// Locks first and unlocks after, since the reverse order would undo the unlocking. With the city
// on but not first, a player at level 3 gets city and cards, while daily waits for level 4 unless
// the looks are NewOriginal. The city tab gets a goal only when the city is on, as a tab that is
// coming soon has none to offer.
void MenuTabLocks::LockFirstTimeTabs() const {
  if (MenuSnapshots::IsCityEnabledOnStart()) {
    Lock(*view.buildingModePageTabIndicator, LevelGoal(LevelsBeforeCity));
  }
  Lock(*view.gachaCardCollectionTabIndicator,
       IsCityEarly() ? FirstCityGoal() : LevelGoal(LevelsBeforeCards()));
  Lock(*view.dailyPageTabIndicator, LevelGoal(LevelsBeforeDaily));

  ValidateMenuUIBuildingLockedState();
  if (IsCardTabDue()) UnlockCardTab();
  if (MenuSnapshots::BookUILooksOnStart() == BookUILooks::NewOriginal ||
      HasPassed(LevelsBeforeDaily)) {
    view.dailyPageTabIndicator->SetIsLocked(false);
  }
}

void MenuTabLocks::ValidateMenuUIBuildingLockedState() const {
  if (MenuSnapshots::IsCityEnabledOnStart() && IsCityTabDue()) {
    view.buildingModePageTabIndicator->SetIsLocked(false);
  }
}

// Refreshes the badge along with the lock, so the tab opens with its dot already right.
void MenuTabLocks::UnlockCardTab() const {
  view.gachaCardCollectionTabIndicator->SetIsLocked(false);
  OnGachaCardCollectionStatusUpdated();
}

void MenuTabLocks::RefreshMenuUIGachaCardCollection() const {
  if (IsCityEarly() && CityEarlyController::IsGachaUnlocked()) UnlockCardTab();
}

void MenuTabLocks::OnGachaCardCollectionStatusUpdated() const {
  const GachaCollectionsController& cards = *GachaCollectionsController::Instance();
  view.gachaCardCollectionTabIndicator->SetNotificationVisibility(
      cards.GetCompletedCardSetLevel() > 0 || cards.IsUpgradeSpecialItemAvailable());
}

// The reward and city card popups are reached through their instances, which must exist by now;
// the convert popup's events belong to the class.
void MenuTabLocks::ListenToCardPopups() const {
  GachaRewardPopupUIController::Instance()->OnClose.Connect(&menu,
                                                            [this] { OnGachaRewardPopupClosed(); });
  using Convert = GachaConvertSpecialItemPopupUIController;
  Convert::OnAssemble.Connect(&menu, [this] { OnGachaCardCollectionAssembled(); });
  Convert::OnCollect.Connect(&menu, [this] { OnGachaCardCollectionSpecialItemCollected(); });
  GachaCityCardsPopupUIController::Instance()->OnUpgraded.Connect(
      &menu, [this] { OnGachaCardCollectionStatusUpdated(); });
}

// Any card opens the tab here, whichever intro mode is on. The onboarding goes last, so that it
// continues with locks and badge already up to date.
void MenuTabLocks::OnGachaRewardPopupClosed() const {
  if (HasAnyCard()) view.gachaCardCollectionTabIndicator->SetIsLocked(false);
  ValidateMenuUIBuildingLockedState();
  OnGachaCardCollectionStatusUpdated();
  OnBoardings::ContinueAnyOnBoarding();
}

void MenuTabLocks::OnGachaCardCollectionAssembled() const {
  OnBoardings::CompleteAssembleCardsOnBoarding();
  OnGachaCardCollectionStatusUpdated();
}

void MenuTabLocks::OnGachaCardCollectionSpecialItemCollected() const {
  OnBoardings::PlayEquipSouvenirOnBoarding();
}

// UpdateCityBadge may need the building controller, hence the wait for it and its level. The badge
// is set once by hand, because changes made before the two connections would otherwise go unseen.
Routine MenuTabLocks::CityBadgeRoutine() const {
  if (!FeatureFlags::IsCityEnabled()) co_return;
  co_await WaitUntil([] {
    return BuildingController::Instance() && BuildingController::Instance()->IsLevelReady();
  });
  UpdateCityBadge();
  BuildingController::Instance()->OnLevelReload.Connect(&menu, [this] { UpdateCityBadge(); });
  UserData::onMoneyChanged.Connect(&menu, [this] { UpdateCityBadge(); });
}

// A locked tab counts as zero, so its badge stays hidden however many upgrades the player could
// afford.
void MenuTabLocks::UpdateCityBadge() const {
  MenuUI& cityTab = *view.buildingModePageTabIndicator;
  const int count =
      cityTab.IsLocked() ? 0 : BuildingController::Instance()->StickerUpgradeAvailableCount();
  cityTab.SetNotificationVisibility(count > 0);
  cityTab.SetNotificationText(std::to_string(count));
}

}  // namespace peel
