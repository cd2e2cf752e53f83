/*
 * Switches seasonal events on through remote variables, moves the server's clock, and checks which
 * announcements, floating buttons, banners and countdowns the game then shows. Saved sessions,
 * boards and milestones are written before a scene is opened, because the scene decides from them
 * as it comes up. Changes made while a scene is open are followed by some game time, so that the
 * refreshing routines get to run. Saved values carry over from one pass of a loop to the next, so
 * the order of the cases matters.
 */
#include <gmock/gmock.h>

#include "core/kit/kit.h"
#include "core/levels/level_metadata.h"
#include "core/save/remote_vars.h"
#include "core/save/secure_prefs.h"
#include "engine/routine/routines.h"
#include "events/banners/event_banner_ui.h"
#include "events/event_controller_helper.h"
#include "events/popups/button_floating_event_level.h"
#include "events/popups/button_floating_tle.h"
#include "events/popups/event_popup_info_timer_ui.h"
#include "events/popups/seasonal_announcement_popup_controller.h"
#include "events/popups/tle_announcement_popup_ui_controller.h"
#include "events/popups/tle_popup_ui_controller.h"
#include "events/seasonal/event_controller.h"
#include "menus/books/book_cards_fixture.h"
#include "menus/tabs/menu_page.h"
#include "puzzle/downloads/download_controller.h"
#include "shell/loading/loading_controller.h"
#include "tutorials/onboarding/steps/special_item_steps.h"

namespace peel {
namespace {

using enum LevelEventType;
using State = ButtonFloatingTLE::FloatingTLEState;

constexpr std::string_view SummerSessions = "summer_session_since_event_start_2026";

DateTime June(int day, int hour = 0) { return DateTime::FromDate(2026, 6, day, hour); }

EventController& Event(LevelEventType type) {
  return *EventControllerHelper::Instance()->GetController(type);
}

class EventPopupsTest : public BookCardsTest {
 protected:
  // Shift takes a difference, so this works out how far the wanted time lies from the present one.
  // It may be negative: the winter tests go back from 2026 to 2023.
  void SetServerDate(DateTime time) {
    services->GetServerClock().Shift(time - TimedEvent::ServerDate());
  }

  /// Summer from the 1st to the 14th of June 2026, which is the day the game starts on.
  static EventController& RunSummer() {
    // Both variables must be in place before SetupEnabled, which takes the window from them. The
    // hour of the end does not count, as the event runs through the whole of its last day: at
    // midnight on the 13th the countdown test expects 1d 23h, where an end at noon would give 1d
    // 11h.
    RemoteVars::ForceSet("tleSummerStart", June(1).UnixSeconds());
    RemoteVars::ForceSet("tleSummerEnd", June(14, 12).UnixSeconds());
    Event(Summer).SetupEnabled();
    return Event(Summer);
  }

  // A failed ASSERT_TRUE in here leaves only this helper, so the calling test carries on with the
  // failure recorded.
  void Download(const EventController& event) {
    DownloadController::Instance()->InitiateDownloadCustomLevel(LevelMode::Custom,
                                                                event.LevelNumber(), false);
    RunSeconds(5);
    ASSERT_TRUE(
        DownloadController::Instance()->HasBeenCached(LevelMode::Custom, event.LevelNumber()));
  }

  static TLEAnnouncementPopupUIController& Announcement(LevelEventType type) {
    for (const auto& data :
         TLEPopupUIController::Instance()->View().eventBannerAndAnnouncementDataList) {
      if (data.levelEventType == type) return *data.eventAnnouncementPopupUI;
    }
    throw std::logic_error("No announcement");
  }
  static ButtonFloatingTLE& FloatingButton() {
    return Part(World::Get().ActiveScene(), "buttonFloatingTLE").Get<ButtonFloatingTLE>();
  }
};

TEST_F(EventPopupsTest, CountdownLabelsShowTheTimeLeftAndTwoDashesWhenThereIsNone) {
  BootWith(Classic);
  OpenMenu();
  Node& label =
      ui::Column{EventCountdownLabel("textTime", Summer)}.Build(Menu().pageHome->GetNode());
  Text& text = *label.FindInChildren<Text>();
  EventPopupInfoTimerUI* timer = label.FindInChildren<EventPopupInfoTimerUI>();
  // Exactly one day is still counted in hours, so 86400 gives 24:00:00. Above that the label turns
  // to days and hours, 90000 being 86400 + 3600, and leaves out hours that are zero, as for
  // 172800.
  const std::pair<int64_t, std::string_view> cases[]{{-5, "--"},         {0, "--"},
                                                     {3599, "00:59:59"}, {86400, "24:00:00"},
                                                     {90000, "1d 1h"},   {172800, "2d"}};
  for (const auto& [seconds, shown] : cases) {
    timer->SetTime(seconds);
    EXPECT_EQ(text.GetText(), shown) << seconds;
  }

  // The last case left 2d on the label, so two dashes now mean that the timer has refreshed itself
  // from the event, without a call to SetTime.
  RunSeconds(1.5);
  EXPECT_EQ(text.GetText(), "--") << "Summer is off";
  RunSummer();
  SetServerDate(June(13));
  RunSeconds(1.5);
  EXPECT_EQ(text.GetText(), "1d 23h");

  // Hiding a label and showing it again must not leave a second refreshing routine beside the
  // first, nor lose the one it had.
  const int routines = Routines::Get().Count();
  label.SetActive(false);
  label.SetActive(true);
  RunFrames();
  EXPECT_EQ(Routines::Get().Count(), routines);
}

TEST_F(EventPopupsTest, OffTheFirstTimeRoadAnEventIsAnnouncedFromItsSecondSessionOnceARun) {
  struct Case {
    int sessions;
    int placed;
    bool isAnnounced;
  };
  BootWith(Classic);
  Download(RunSummer());
  const int total = LevelMode::Custom.LoadMetadata(6)->stickerCount;
  size_t abandoned = 0;
  // The first two cases differ only in the session count, which puts the threshold at two. The
  // last has sessions enough but a full board, and a finished book is not announced.
  for (const auto& [sessions, placed, isAnnounced] :
       {Case{1, 0, false}, Case{2, 0, true}, Case{5, 12, true}, Case{5, total, false}}) {
    SCOPED_TRACE(testing::Message() << sessions << " sessions, " << placed << " placed");
    // As a new run would.
    SeasonalAnnouncementPopupController::ResetHasRunOnStart();
    SecurePrefs::SetLong(SummerSessions, sessions);
    std::vector<int> board(static_cast<size_t>(placed));
    std::iota(board.begin(), board.end(), 0);
    UserData::SaveLevelEvent(LevelMode::Custom, 6, "2026", board, {}, {}, 0);
    OpenMenu(3);
    ASSERT_EQ(Announcement(Summer).IsShowing(), isAnnounced);
    if (!isAnnounced) continue;
    EXPECT_EQ(TextOf(Popup("SummerAnnouncementPopup"), "imageFillBar"),
              fmt::format("{}/{}", placed, total));
    // The window closes with the last second of 14 June, so 13d 11h left means that the game's
    // clock stands in the hour after noon on 1 June.
    EXPECT_EQ(TextOf(Popup("SummerAnnouncementPopup"), "textTimer"), "13d 11h");
    EXPECT_NEAR(SecurePrefs::GetLong(TLEAnnouncementPopupUIController::PrefsShowTleTimestamp),
                TLEAnnouncementPopupUIController::CurrentTimestamp(), 5);
    EXPECT_FALSE(Announcement(Space).IsShowing());

    Tap(Part(Popup("SummerAnnouncementPopup"), "buttonClose"));
    EXPECT_FALSE(Announcement(Summer).IsShowing());
    // The journal keeps the entries of earlier passes, so the expected number grows with each
    // closed popup: 1 in the case with two sessions, 2 in the next.
    EXPECT_EQ(Journaled("analytics", "mission_abandoned").size(), ++abandoned);
    OpenMenu(3);
    EXPECT_FALSE(Announcement(Summer).IsShowing()) << "Once a run";
  }
}

TEST_F(EventPopupsTest, OnTheFirstTimeRoadAnAnnouncementWaitsADayAndTheSouvenirStep) {
  struct Case {
    int linearLevels;
    bool isSouvenirEquipped;
    int64_t secondsSinceShown;
    bool isAnnounced;
  };
  Boot();
  Download(RunSummer());
  // Off this road a single session is too few, yet one case below is announced with it, so here
  // the session count does not hold an announcement back.
  SecurePrefs::SetLong(SummerSessions, 1);
  for (int level = 1; level <= 3; ++level) Win(LevelMode::Normal, level);
  const std::string_view shown = TLEAnnouncementPopupUIController::PrefsShowTleTimestamp;
  // The menu decides in its first frames, so a few seconds either side of the day are clear.
  for (const auto& [linearLevels, isSouvenirEquipped, secondsSinceShown, isAnnounced] :
       {Case{3, true, 90000, false}, Case{4, false, 90000, false}, Case{4, true, 86390, false},
        Case{4, true, 86410, true}, Case{4, true, 0, false}}) {
    SCOPED_TRACE(testing::Message() << linearLevels << " levels, souvenir " << isSouvenirEquipped
                                    << ", " << secondsSinceShown << " s");
    // A won level stays won, so the case with three levels has to come first. The first two cases
    // each miss one condition, and the other three vary only the time.
    if (linearLevels == 4) Win(LevelMode::Normal, 4);
    SecurePrefs::SetBool(OnBoardingEquipSouvenir::PrefsID, isSouvenirEquipped);
    // Written anew for each case, because a shown announcement stamps its own time. A day is 86400
    // seconds, so 86390 falls ten seconds short of it and 86410 ten seconds past.
    SecurePrefs::SetLong(shown,
                         TLEAnnouncementPopupUIController::CurrentTimestamp() - secondsSinceShown);
    OpenMenu(3);
    EXPECT_EQ(Announcement(Summer).IsShowing(), isAnnounced);
    if (Announcement(Summer).IsShowing()) Announcement(Summer).Hide();
    RunSeconds(1);
  }
}

TEST_F(EventPopupsTest, AnAnnouncementWaitsForItsBookAndPlaysItInTheEventsScene) {
  BootWith(Classic);
  RunSummer();
  SecurePrefs::SetLong(SummerSessions, 2);
  OpenMenu(3);
  // The menu may or may not have fetched the book within its three seconds, and the test accepts
  // both. What it requires is that the popup agrees with the cache.
  const bool wasCached = DownloadController::Instance()->HasBeenCached(LevelMode::Custom, 6);
  EXPECT_EQ(Announcement(Summer).IsShowing(), wasCached);
  Download(Event(Summer));
  RunFrames(2);
  ASSERT_TRUE(Announcement(Summer).IsShowing());

  Tap(Part(Popup("SummerAnnouncementPopup"), "buttonPlay"), 0.3);
  EXPECT_EQ(Level::SelectedType(), "custom");
  EXPECT_EQ(Level::GetSelected(LevelMode::Custom), 6);
  EXPECT_TRUE(LoadingController::Instance()->IsLoading());
  EXPECT_EQ(Journaled("analytics", "mission_completed").size(), 1);
  EXPECT_EQ(RunUntilUncovered(), "GameSummer");
}

TEST_F(EventPopupsTest, TheFirstWinterAnnouncesTheBoardOf2023UnderItsPlainKey) {
  BootWith(Classic);
  SetServerDate(DateTime::FromDate(2023, 12, 27));
  // Winter's board goes through SaveLevelWinter, not SaveLevelEvent. Five stickers are placed, so
  // the bar reads 5 only if the popup looks under the key written here.
  UserData::SaveLevelWinter("2023", {0, 1, 2, 3, 4}, {}, 0);
  OpenMenu();
  TLEPopupUIController::Instance()->ShowTLEAnnouncement(Winter);
  RunSeconds(1);
  ASSERT_TRUE(Announcement(Winter).IsShowing());
  EXPECT_EQ(TextOf(Popup("WinterAnnouncementPopup"), "imageFillBar"),
            fmt::format("5/{}", Event(Winter).EventMetadata().stickerCount));
}

TEST_F(EventPopupsTest, TheFloatingButtonStandsForTheFirstRunningEventOrElseTheBoughtBooks) {
  Boot();
  Win(LevelMode::Normal, 1);
  RunSummer();
  OpenMenu();
  EXPECT_EQ(FloatingButton().CurrentState(), State::Hide) << "One linear book done";

  Win(LevelMode::Normal, 2);
  RemoteVars::ForceSet("tleSpaceStart", June(1).UnixSeconds());
  RemoteVars::ForceSet("tleSpaceEnd", June(20).UnixSeconds());
  Event(Space).SetupEnabled();
  OpenMenu();
  ASSERT_EQ(FloatingButton().CurrentState(), State::ActiveTLEEvent);
  EXPECT_EQ(&*FloatingButton().ActiveEvent(), &Event(Summer));
  EXPECT_TRUE(Event(Summer).IsEventMissionStarted());
  Tap(Part(FloatingButton().GetNode(), "buttonFloating"));
  EXPECT_TRUE(Announcement(Summer).IsShowing()) << "Nothing bought";
  Tap(Part(Popup("SummerAnnouncementPopup"), "buttonClose"));

  UserData::UnlockEventLevel(Event(Easter).LevelNumber());
  Tap(Part(FloatingButton().GetNode(), "buttonFloating"));
  EXPECT_TRUE(TLEPopupUIController::Instance()->IsShowing());
  EXPECT_TRUE(IsShown(Part(Popup("TLEPopup"), "book_custom_4")));
  EXPECT_FALSE(IsShown(Part(Popup("TLEPopup"), "book_custom_6")));
  TLEPopupUIController::Instance()->Hide();

  // Space would run until the 20th and keep the button on a running event, so it goes off first.
  // Midnight on the 15th is then one second past summer's end.
  Event(Space).SetEnabled(false, false);
  SetServerDate(June(15));
  RunSeconds(2);
  EXPECT_TRUE(Event(Summer).IsEventMissionFailed());
  EXPECT_EQ(FloatingButton().CurrentState(), State::HasPurchasedTLEEvent);
  Tap(Part(FloatingButton().GetNode(), "buttonFloating"));
  EXPECT_TRUE(TLEPopupUIController::Instance()->IsShowing());
  for (const auto& data :
       TLEPopupUIController::Instance()->View().eventBannerAndAnnouncementDataList) {
    EXPECT_FALSE(data.eventBannerUI->IsActiveInHierarchy()) << "Without banners";
  }
}

TEST_F(EventPopupsTest, TheBooksWindowShowsEachBannerOnceItsEventRunsAndOnlyWhileItIsOpen) {
  BootWith(Classic);
  RemoteVars::ForceSet("tleSummerStart", June(3).UnixSeconds());
  RemoteVars::ForceSet("tleSummerEnd", June(14).UnixSeconds());
  Event(Summer).SetupEnabled();
  OpenMenu();
  TLEPopupUIController& window = *TLEPopupUIController::Instance();
  const auto banner = [&window] {
    return window.View().eventBannerAndAnnouncementDataList[4].eventBannerUI;
  };
  // The lambda above reaches into the list by position, so a changed order has to fail here
  // instead of checking some other event's banner.
  ASSERT_EQ(window.View().eventBannerAndAnnouncementDataList[4].levelEventType, Summer);

  // The window is opened and closed while the event is still to come. If its watch went on after
  // Hide, the start on 3 June would switch the banner on.
  window.Show(true);
  RunSeconds(1);
  window.Hide();
  SetServerDate(June(3));
  RunSeconds(2);
  EXPECT_FALSE(banner()->IsActiveInHierarchy()) << "Closing stopped the watch";

  window.Show(true);
  RunSeconds(1);
  EXPECT_TRUE(banner()->IsActiveInHierarchy());
  window.Hide();

  // An event that ended short of its last reward is reported failed, once a year.
  Event(Summer).TrackEventMissionStart();
  SetServerDate(June(16));
  window.Show(true);
  RunSeconds(1);
  EXPECT_TRUE(Event(Summer).IsEventMissionFailed());
  EXPECT_EQ(Journaled("analytics", "mission_failed").size(), 1);
}

class EventLevelButtonTest : public EventPopupsTest {
 protected:
  // Loads the Game scene directly, without the menu or the loading screen. The level is selected
  // before the scene loads, and a frame passes after the unload so that the old scene can go.
  void OpenNormalLevel(int number = 1) {
    World& world = World::Get();
    world.UnloadScene(world.ActiveScene().Name());
    RunFrames();
    Level::Select(LevelMode::Normal, number);
    world.LoadScene("Game");
    RunSeconds(1);
  }
  static ButtonFloatingEventLevel& Button(std::string_view name) {
    return ui::PartOf(World::Get().ActiveScene(), name).Get<ButtonFloatingEventLevel>();
  }
  static void Place(std::string_view year, int count) {
    std::vector<int> placed(static_cast<size_t>(count));
    std::iota(placed.begin(), placed.end(), 0);
    UserData::SaveLevelEvent(LevelMode::Custom, Event(Lunar).LevelNumber(), year, placed, {}, {},
                             0);
  }
};

TEST_F(EventLevelButtonTest, TheLunarButtonAsksToCollectWhileAReachedRewardWaits) {
  BootWith(Classic);
  SetServerDate(DateTime::FromDate(2024, 2, 10));
  const std::vector<int> targets = Event(Lunar).RewardTargetPoints();
  struct Case {
    int placed;
    std::vector<std::string_view> keys;
    bool isCollecting;
  };
  // Flags set for one case are not cleared for the next, so the last list repeats the keys before
  // it and adds one. In the second case rewards 0 and 1 are reached and only 0 is claimed, which
  // leaves one waiting; the third claims that one too.
  const Case cases[]{
      {0, {}, false},
      {targets[1],
       {"milestone_lunar_2024_0", "milestone_lunar_2024_1", "milestone_lunar_2024_0_claimed"},
       true},
      {targets[1],
       {"milestone_lunar_2024_0", "milestone_lunar_2024_1", "milestone_lunar_2024_0_claimed",
        "milestone_lunar_2024_1_claimed"},
       false},
  };
  for (const auto& [placed, keys, isCollecting] : cases) {
    SCOPED_TRACE(placed);
    Place("2024", placed);
    for (const std::string_view key : keys) SecurePrefs::SetBool(key, true);
    OpenNormalLevel();
    ButtonFloatingEventLevel& button = Button("buttonFloatingLunar");
    ASSERT_TRUE(button.IsActiveInHierarchy());
    EXPECT_EQ(button.IsCollectState(), isCollecting);
    EXPECT_EQ(IsShown(Part(button.GetNode(), "goCollect")), isCollecting);
  }
  EXPECT_FALSE(
      ui::PartOf(World::Get().ActiveScene(), "buttonFloatingWinter").IsActiveInHierarchy());

  Tap(Part(Button("buttonFloatingLunar").GetNode(), "buttonSelect"), 0.3);
  EXPECT_EQ(Level::GetSelected(LevelMode::Custom), Event(Lunar).LevelNumber());
  EXPECT_EQ(RunUntilUncovered(), "GameLunar");
}

TEST_F(EventLevelButtonTest, TheFirstWintersButtonReadsTheMilestonesThatItsLevelWrites) {
  BootWith(Classic);
  SetServerDate(DateTime::FromDate(2023, 12, 27));
  const std::vector<int> targets = Event(Winter).RewardTargetPoints();
  std::vector<int> placed(static_cast<size_t>(targets[0]));
  std::iota(placed.begin(), placed.end(), 0);
  UserData::SaveLevelWinter("2023", placed, {}, 0);
  SecurePrefs::SetBool("milestone_winter_2023_0", true);
  OpenNormalLevel();
  EXPECT_TRUE(Button("buttonFloatingWinter").IsCollectState());
}

TEST_F(EventLevelButtonTest, TheButtonsKeepAwayFromFinishedAndDailyLevels) {
  BootWith(Classic);
  SetServerDate(DateTime::FromDate(2024, 2, 10));
  Win(LevelMode::Normal, 1);
  // Level 1 has just been won and hides the button; level 2 is unfinished and shows it. The date
  // is the same for both, so the event itself is not the reason.
  OpenNormalLevel(1);
  EXPECT_FALSE(ui::PartOf(World::Get().ActiveScene(), "buttonFloatingLunar").IsActiveInHierarchy());
  OpenNormalLevel(2);
  EXPECT_TRUE(ui::PartOf(World::Get().ActiveScene(), "buttonFloatingLunar").IsActiveInHierarchy());
}

}  // namespace
}  // namespace peel
