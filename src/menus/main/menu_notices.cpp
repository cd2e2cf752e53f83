/*
 * Keeps the menu's dots, badges, banners and news button in step with what the player has not seen
 * yet. Dots and badges are set once while the menu starts, whereas events and news are followed by
 * routines that look again every second. Each event type has one watcher in eventWatchers, which
 * waits for the event to begin and then shows its banner. When the offline events are updated, the
 * watchers and banners that no longer match are restarted or stopped.
 */
#include "menus/main/menu_notices.h"

#include "collections/collection_controller.h"
#include "core/animation/tween_shortcuts.h"
#include "core/player/user_data.h"
#include "engine/ui/controls/button.h"
#include "events/advent/advent_controller.h"
#include "events/advent/advent_floating_ui.h"
#include "events/banners/event_banner_ui.h"
#include "events/daily/daily_challenges_controller.h"
#include "events/event_controller_helper.h"
#include "events/seasonal/event_controller.h"
#include "events/seasonal/offline_event_controller.h"
#include "menus/hard/hard_mode_controller.h"
#include "menus/linear/linear_ftue_books_controller.h"
#include "menus/main/main_menu_ui_controller.h"
#include "menus/tabs/menu_ui.h"
#include "shell/app_controller.h"
#include "shell/loading/loading_controller.h"
#include "shell/scene_names.h"
#include "store/news/news_feed_ui_controller.h"

namespace peel {
namespace {

constexpr double CheckSeconds = 1;
/// How many of the first collection books the Collection tab's badge looks at.
constexpr int CollectionLevelCount = 3;
constexpr int LevelsBeforeNews = 2;

// The node is taken by value so that the suspended routine holds its own handle; a reference might
// be gone by the next frame.
Routine SetActiveNextFrame(Ref<Node> node, bool isActive) {
  co_await NextFrame();
  node->SetActive(isActive);
}

bool HasNews() {
  const Ref<NewsFeedUIController> news = NewsFeedUIController::Instance();
  return news && news->HasNewsFeedUI();
}

/// The winter books, which share a name, follow the advent calendar whatever their own dates say.
bool WaitsForAdvent(const EventController& event) {
  // Holds back an enabled event that has the winter event's name, the winter event itself
  // included, until the calendar has ended. Disabled events and other names are not held.
  const auto winter = EventControllerHelper::Instance()->GetController(LevelEventType::Winter);
  return event.IsEnabled() && winter && event.EventName() == winter->EventName() &&
         !AdventController::Instance()->IsEventEnded();
}

}  // namespace

void MenuNotices::ListenToNotices() {
  view.adventFloatingUI->onClick.Connect(&menu, [] { AdventFloating_OnClick(); });
  view.adventBannerUI->onClick.Connect(&menu, [] { AdventFloating_OnClick(); });
  view.buttonNews->onClick.Connect(&menu, [] { NewsFeedUIController::Instance()->Show(); });
  OfflineEventController::OnOfflineEventUpdated.Connect(
      &menu, [this] { ReinitializeUpdateEventAvailability(); });
}

void MenuNotices::SetNotification(Ref<Node> goNotification, bool isActive) const {
  menu.StartRoutine(SetActiveNextFrame(goNotification, isActive));
}

void MenuNotices::ShowSwitchDots() const {
  SetNotification(view.goNotificationHardMode, HardModeController::IsUnlockedNewLevels());
  // Stays lit on each visit until the player is recorded as having noticed the tab.
  SetNotification(view.goNotificationPremiumMode, !UserData::HasNoticedPremiumTab());
  SetNotification(view.goNotificationCompleteMode, AppController::IsNewLevelCompleted());
}

void MenuNotices::ShowTabBadges() const {
  // A locked tab gets no badge even when something is due, so the locks must be settled before
  // this runs.
  const auto show = [](MenuUI& tab, bool isDue) {
    tab.SetNotificationVisibility(isDue && !tab.IsLocked());
  };
  show(*view.collectionPageTabIndicator,
       CollectionController::Instance()->IsNewCollectionAvailable(CollectionLevelCount));
  show(*view.dailyPageTabIndicator,
       !UserData::HasOpenDailyChallenge(DailyChallengesController::Instance()->UnixDays()));
}

void MenuNotices::StartWatchers() {
  menu.StartRoutine(AdventRoutine());
  for (const auto& event : EventControllerHelper::Instance()->EventDataList()) WatchEvent(event);
  menu.StartRoutine(NewsRoutine());
}

void MenuNotices::AdventFloating_OnClick() {
  // The buttons appear as soon as the calendar is enabled, which is not the same as ongoing, so
  // the tap checks again before changing scene.
  if (!AdventController::Instance()->IsEventOngoing()) return;
  LoadingController::Instance()->SceneTransition(scenes::Menu, scenes::GameTree);
}

Routine MenuNotices::AdventRoutine() const {
  const Ref<AdventController> advent = AdventController::Instance();
  co_await WaitUntil([advent] { return advent->IsEnabled() || advent->IsEventEnded(); });
  // The wait also ends for a calendar that is over, and then the button and banner are left as
  // they are.
  if (advent->IsEventEnded()) co_return;
  view.adventBannerUI->SetAdventFloatingUI(view.adventFloatingUI);
  view.adventFloatingUI->SetActive(true);
  view.adventBannerUI->SetActive(true);
  view.adventFloatingUI->Show();
  view.adventBannerUI->Show();
}

// Null when the view lists no banner for the type; both callers check for it.
Ref<EventBannerUI> MenuNotices::FindBanner(LevelEventType type) const {
  const auto entry =
      std::ranges::find(view.eventBannerDataList, type, &EventBannerData::levelEventType);
  return entry == view.eventBannerDataList.end() ? nullptr : entry->eventBannerUI;
}

void MenuNotices::WatchEvent(Ref<EventController> event) {
  // Restarting replaces a watcher still running for this type, so two of them cannot report or
  // show the same event.
  menu.RestartRoutine(eventWatchers[event->Type()], EventRoutine(event));
}

Routine MenuNotices::EventRoutine(Ref<EventController> event) const {
  // The calendar's hold is asked first, so an event of the winter name keeps waiting even if its
  // own dates say it is ongoing or has ended.
  while (WaitsForAdvent(*event) || !(event->IsEventOngoing() || event->IsEventEnded())) {
    co_await WaitSeconds(CheckSeconds);
  }
  if (event->IsEventEnded()) {
    // A mission counts as failed if it stopped short of its rewards: step 3 of 5 is reported, step
    // 5 of 5 is not. Either way an ended event shows no banner.
    if (event->IsEnabled() && event->EventMissionStep() < std::ssize(event->Rewards())) {
      event->TrackEventMissionFailed();
    }
    co_return;
  }
  co_await WaitFrames(2);
  // Clears a failure left from before, now that the event is running.
  event->SetIsEventMissionFailed(false);
  if (const Ref<EventBannerUI> banner = FindBanner(event->Type())) {
    banner->SetActive(true);
    banner->Show(true);
  }
}

void MenuNotices::ReinitializeUpdateEventAvailability() {
  for (const auto& event : EventControllerHelper::Instance()->EventDataList()) {
    const Ref<EventBannerUI> banner = FindBanner(event->Type());
    // Skips events whose banner already agrees with their state. One that is enabled but not
    // visible gets a fresh watcher, which goes by its current dates.
    if (!banner || event->IsEnabled() == banner->IsActiveInHierarchy()) continue;
    if (event->IsEnabled()) {
      WatchEvent(event);
    } else {
      // Stopped before the banner is hidden, since a watcher still waiting could bring it back
      // later.
      eventWatchers[event->Type()].Stop();
      banner->SetActive(false);
    }
  }
}

Routine MenuNotices::NewsRoutine() const {
  // The count is read once: with 1 completed level the routine ends, and news has to wait for
  // another start of the menu.
  if (MenuSnapshots::IsLinearFTUEEnabledOnStart() &&
      LinearFtueBooksController::TotalCompletedLinearLevels() < LevelsBeforeNews) {
    co_return;
  }
  // Starting from the current state makes the first pass see no change, so the button is set
  // without animation. If news then arrives, false turns to true and the button pops in; on the
  // next pass both are true and it is simply kept active.
  for (bool hadNews = HasNews();;) {
    const bool hasNews = HasNews();
    if (std::exchange(hadNews, hasNews) == hasNews) {
      view.buttonNews->SetActive(hasNews);
    } else if (hasNews) {
      TweenShortcuts::ScaleIn(view.buttonNews, ui::PopInSeconds);
    } else {
      TweenShortcuts::ScaleOutDeactivate(view.buttonNews, ui::PopInSeconds);
    }
    co_await WaitSeconds(CheckSeconds);
  }
}

}  // namespace peel
