/*
 * Brings the menu up in a fixed order. Waking takes the snapshots and connects the listeners, then
 * a routine sets up the pages, waits two frames and sets up the features that build on them. In
 * the linear first-time flow the popups that open by themselves are held back until the
 * onboardings and the unlock celebration are over. The base classes share this object's one
 * MenuView, so it has to be filled through SetView before waking.
 */
#include "menus/main/main_menu_ui_controller.h"

#include "collections/collection_event_popup_ui_helper.h"
#include "collections/offline/offline_earning_controller.h"
#include "collections/offline/offline_earning_popup_ui_controller.h"
#include "core/player/user_data.h"
#include "economy/counters/key_currency_ui_controller.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"
#include "events/booster/daily_booster_controller.h"
#include "menus/books/book_ui.h"
#include "menus/books/normal_levels_unlocker.h"
#include "menus/hard/hard_mode_controller.h"
#include "menus/linear/linear_ftue_books_controller.h"
#include "menus/linear/new_original_linear_level_progression_ui.h"
#include "menus/main/first_time_layout.h"
#include "menus/tabs/menu_page.h"
#include "menus/tabs/menu_ui.h"
#include "platform/orvo_analytics.h"
#include "shell/app_controller.h"
#include "store/collection_event/collection_tutorial_popup_info_ui_controller.h"
#include "store/membership/membership_controller.h"
#include "store/no_ads/prepaid_no_ads_popup_notify_expired_ui_controller.h"
#include "store/offer_group/offer_group_floating_button_activator.h"
#include "tutorials/onboarding/linear_ftue_on_boarding_manager.h"

namespace peel {
namespace {

using OnBoardings = LinearFtueOnBoardingManager;

constexpr std::string_view PrefsEnteredMenu = "onboarding_tle_popup_enter_menu";
constexpr int LevelsBeforeEnterEvent = 4;

// It is the presence of the key that counts, so the event is sent once and later visits return
// early. With 3 completed levels nothing is sent or stored, and the fourth makes the next visit
// send it.
void HandleTrackEnterMenuAfterLevel4Completed() {
  if (LinearFtueBooksController::TotalCompletedLinearLevels() < LevelsBeforeEnterEvent ||
      SecurePrefs::HasKey(PrefsEnteredMenu)) {
    return;
  }
  OrvoAnalytics::UiInteraction("enter", "menu");
  SecurePrefs::SetBool(PrefsEnteredMenu, true);
}

/// The grid clears the flag when its celebration is over, or when it has none to play.
bool IsCelebrationPending() {
  // A raised flag delays the popups in the NewOriginal look alone; with other looks it is ignored
  // here.
  return MenuSnapshots::BookUILooksOnStart() == BookUILooks::NewOriginal &&
         UserData::FlagAnimateNextLevel() > 0;
}

// Replaces each '$' in the label's own text: "Finish $ first" filled with "Owls" becomes "Finish
// Owls first". The marker is gone afterwards, so a second call on the same label changes nothing.
void FillPlaceholder(Text& text, std::string_view filling) {
  std::string filled;
  for (const char letter : text.GetText()) {
    filled += letter == '$' ? filling : std::string_view(&letter, 1);
  }
  text.SetText(filled);
}

}  // namespace

// Base classes are constructed before the member menuView, so their constructors may keep the
// reference but must not read through it.
MainMenuUIController::MainMenuUIController()
    : MenuNavigation(*this, menuView),
      MenuPageReactions(*this, menuView),
      MenuTabLocks(*this, menuView),
      MenuNotices(*this, menuView),
      MenuShopLinks(*this, menuView) {}

void MainMenuUIController::OnWake() {
  // Has to come first, since the next line already asks for a value taken on start.
  TakeSnapshots();
  // In the linear flow the popups start out blocked, and SetUpLinearChain or the gate routine lets
  // them through later.
  SetCanShowPopupAtBeginning(!IsLinearFTUEEnabledOnStart());
  ListenToPages();
  ListenToShop();
  ListenToNotices();
  menuView.buttonInfoCollection->SetActive(true);
  menuView.buttonInfoCollection->onClick.Connect(
      this, [] { CollectionTutorialPopupInfoUIController::Instance()->Show(); });
  // Holds for as long as the menu lives; OnDestroy turns multi-touch back on for the scene that
  // follows.
  Input::Get().SetMultiTouchEnabled(false);
  // Both tab strips are made ready while waking, because the start routine selects pages through
  // them.
  menuView.tabController->Initialize();
  menuView.tabControllerHome->Initialize();
  NameHardPageRequirement();
}

void MainMenuUIController::OnDestroy() {
  Input::Get().SetMultiTouchEnabled(true);
  // Ends the updates that SetUpPages switched on. The check allows for the controller being gone
  // by then.
  if (const auto memberships = MembershipController::Instance()) {
    memberships->SetUpdateTimerEnabled(false);
  }
}

void MainMenuUIController::NameHardPageRequirement() const {
  const auto required = HardModeController::UnlockLevelRequiredDict();
  const auto book = required.find(AppController::MinLevelToPlayHard);
  FillPlaceholder(*menuView.textPremiumMinLevel, "");
  // When no book is listed for that level the marker is replaced by nothing, so the label does not
  // show a bare '$'.
  FillPlaceholder(*menuView.textHardMinLevel, book == required.end() ? "" : book->second->title);
}

// The chain is built in the first half, which is what lets SetUpFeatures rearrange it through
// ApplyFirstTimeLayout.
Routine MainMenuUIController::StartUpRoutine() {
  SetUpPages();
  co_await WaitFrames(2);
  SetUpFeatures();
}

void MainMenuUIController::SetUpPages() {
  AppController& app = *AppController::Instance();
  if (const auto reminder = PrepaidNoAdsPopupNotifyExpiredUIController::Instance()) {
    reminder->TryShow();
  }
  app.CalculateLevelsUnlock();
  if (IsLinearFTUEEnabledOnStart()) SetUpLinearChain();
  // Connected ahead of the refresh below, so that an expiry reported during it still makes the
  // Premium cards check their locks again.
  MembershipController::Instance()->onSubscriptionExpired.Connect(
      this, [this] { ForceReinitializePremiumPage(); });
  MembershipController::Instance()->RefreshOnMenu();
  MembershipController::Instance()->SetUpdateTimerEnabled(true);

  UpdateBuildingPageAB();
  if (const auto offerButton = OfferGroupFloatingButtonActivator::Instance()) {
    offerButton->RefreshShowButton(true);
  }
  if (AppController::IsPremiumEnabled() && menuView.buildingModePageTabIndicator->IsLocked()) {
    ShowPremiumTabInPlaceOfCity();
  }
  if (app.HideButtonFreePrize()) menuView.buttonFreePrize->SetActive(false);
  ShowSwitchDots();
  ReturnToLastBook();
  if (app.HidePanelKeys()) KeyCurrencyUIController::HidePanel();
}

void MainMenuUIController::SetUpLinearChain() {
  LinearFtueBooksController::Instance()->InitializeChallengeLinearFtueBooks(
      *menuView.contentNormal, menuView.pageNormalMode);
  HandleTrackEnterMenuAfterLevel4Completed();
  // Without an onboarding or a celebration there is nothing to wait for, and the popups are
  // allowed at once.
  if (OnBoardings::AnyOnBoardingAvailable() || IsCelebrationPending()) {
    StartRoutine(PopupGateRoutine());
  } else {
    SetCanShowPopupAtBeginning(true);
  }
}

Routine MainMenuUIController::PopupGateRoutine() {
  co_await WaitWhile(
      [] { return OnBoardings::AnyOnBoardingAvailable() || OnBoardings::AnyOnBoardingRunning(); });
  // Asks for the flag as well as the animation, which keeps the gate shut from before the
  // celebration begins until the unlocking has played out.
  co_await WaitWhile([] {
    return IsCelebrationPending() ||
           NewOriginalLinearLevelProgressionUI::Instance()->IsAnimatingUnlockNewLevel();
  });
  SetCanShowPopupAtBeginning(true);
}

void MainMenuUIController::SetUpFeatures() {
  // Cards on pages that are not open may be inactive, and a plain search would leave them out.
  NormalLevelsUnlocker::Instance()->SetupNormalLevelsUnlockerUI(
      menuView.contentNormal->FindAllInChildren<BookUI>(Search::IncludeInactive));
  StartWatchers();
  if (const auto booster = DailyBoosterController::Instance()) booster->TryClaimReward();
  if (IsLinearFTUEEnabledOnStart()) SetUpFirstTimeMenu();
  ShowTabBadges();
  StartRoutine(CityBadgeRoutine());
}

void MainMenuUIController::SetUpFirstTimeMenu() {
  // The tabs are locked before ShowTabBadges runs in SetUpFeatures, which gives no badge to a
  // locked tab.
  ApplyFirstTimeLayout(menuView, BookUILooksOnStart());
  LockFirstTimeTabs();
  ListenToCardPopups();
  StartRoutine(ClaimOfflineEarningsInTurnRoutine());
  if (!IsRedirectToBuildingPage()) return;
  // This selection starts two frames after ReturnToLastBook made its own choice, so it comes later
  // and the building page is the one left open. Clearing the request keeps the next visit from
  // being redirected too.
  SelectBuildingPage();
  ClearRedirectToBuildingPage();
}

// Its popup is one of those that the menu opens by itself, which come one at a time.
Routine MainMenuUIController::ClaimOfflineEarningsInTurnRoutine() {
  co_await CollectionEventPopupUIHelper::WaitForTurn(*this, [] {
    const auto popup = OfflineEarningPopupUIController::Instance();
    return popup && popup->IsShowing();
  });
  // Looked up only when the turn has come; if there is no controller the turn passes with nothing
  // claimed.
  if (const auto offline = OfflineEarningController::Instance()) offline->TryClaim();
}

void MainMenuUIController::ForceReinitializePremiumPage() const {
  const Node& page = menuView.pageHomePremium->GetNode();
  for (const Ref<BookUI>& card : page.FindAllInChildren<BookUI>(Search::IncludeInactive)) {
    card->ForceReinitialize();
  }
}

void MainMenuUIController::SetMoneySortingOrder(int order) const {
  Canvas::Lift(*menuView.moneyCounter, order);
}

void MainMenuUIController::ResetMoneyCurrencySortingOrder() const {
  Canvas::Lower(*menuView.moneyCounter);
}

}  // namespace peel
