/*
 * Checks the main menu as a whole: which tabs are open, which page it returns to, when popups may
 * appear, how the shop and the ad banner share the screen, and how event banners follow the server
 * clock. The usual pattern is to change the save, a static request or the clock, open the menu
 * again and read its pages. Opening it again matters, because the menu decides on its start page
 * and locks at that moment. The last tests cover city costs and the layout helpers, the latter on
 * a bare canvas without a menu.
 */
#include "core/kit/kit.h"
#include "core/save/remote_vars.h"
#include "events/banners/event_banner_ui.h"
#include "events/event_controller_helper.h"
#include "events/seasonal/event_controller.h"
#include "menus/books/book_cards_fixture.h"
#include "menus/layout/book_grid.h"
#include "menus/layout/visibility_followers.h"
#include "menus/linear/linear_ftue_building_controller.h"
#include "menus/main/menu_view.h"
#include "menus/tabs/menu_page.h"
#include "shell/app_controller.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

class MainMenuTest : public BookCardsTest {
 protected:
  static bool IsCardInView(Node& list, const LevelMode& mode, int level) {
    return IsVisibleOnScreen(Card(list, mode, level).GetNode());
  }
};

TEST_F(MainMenuTest, TabsOpenAsTheChainIsPlayed) {
  BootWith(R"("metaIntroMode": 0)");
  struct Locks {
    bool cards, city, daily;
  };
  // The row number is the number of wins so far: cards and city open after two, the daily page
  // after three.
  const Locks afterWins[]{
      {true, true, true}, {true, true, true}, {false, false, true}, {false, false, false}};
  for (int wins = 0; const Locks& locks : afterWins) {
    SCOPED_TRACE(wins);
    OpenMenu();
    EXPECT_EQ(Menu().gachaCardCollectionTabIndicator->IsLocked(), locks.cards);
    EXPECT_EQ(Menu().buildingModePageTabIndicator->IsLocked(), locks.city);
    // A locked daily tab leaves the home page selected, so the lock is read from what the tap
    // achieves.
    Tap(Menu().dailyPageTabIndicator);
    EXPECT_EQ(Menu().pageHome->IsSelected(), locks.daily);
    // The win comes after the checks, so the first row describes a player without wins. Raising
    // the counter first gives the number of the next book to win.
    Win(LevelMode::Normal, ++wins);
  }
}

TEST_F(MainMenuTest, MoneyForTheFirstBuildingOpensTheCityAndARedirectIsFollowedOnce) {
  BootWith(R"("metaIntroMode": 0)");
  // No book is won here, so the money alone must open the tab. It is added before the menu opens.
  UserData::AddMoney(LinearFtueBuildingController::Instance()->FTUEStickerUpgradeCost());
  MainMenuUIController::RedirectToBuildingPage();
  OpenMenu();
  EXPECT_FALSE(Menu().buildingModePageTabIndicator->IsLocked());
  EXPECT_TRUE(MainMenuUIController::Instance()->IsBuildingUIActive());
  // The request is cleared once it has been followed; otherwise each later menu would open on the
  // city again.
  EXPECT_FALSE(MainMenuUIController::IsRedirectToBuildingPage());

  Tap(Menu().homePageTabIndicator);
  EXPECT_TRUE(IsTappable(Menu().buttonSettings->GetNode()));
}

TEST_F(MainMenuTest, TheMenuComesBackToThePageAndTheBookThatWasPlayed) {
  BootWith(Classic);
  NormalHardPageMenuUI::SetLastOpenedLevel(13);
  OpenMenu();
  EXPECT_TRUE(IsCardInView(*Menu().contentNormal, LevelMode::Normal, 13));
  EXPECT_FALSE(IsCardInView(*Menu().contentNormal, LevelMode::Normal, 1));

  Tap(Menu().completeModePageTabIndicator);
  OpenMenu();
  EXPECT_TRUE(Menu().pageCompleteMode->IsSelected());
  // Being brought back to a page is not opening it.
  EXPECT_EQ(Journaled("analytics", "ui_interaction").size(), 1);

  // Selecting a Collection book does not bring its page up by itself. The menu starts at home, and
  // returns to the collection only after its tab was tapped.
  Level::Select(LevelMode::Collection, 1);
  OpenMenu();
  EXPECT_TRUE(Menu().pageHome->IsSelected());
  Tap(Menu().collectionPageTabIndicator);
  OpenMenu();
  EXPECT_TRUE(Menu().pageCollection->IsSelected());

  // A Daily level behaves differently: having it selected is enough to open its page without a
  // tap.
  Level::Select(LevelMode::Daily, 1);
  OpenMenu();
  EXPECT_TRUE(Menu().pageDailyChallenge->IsSelected());

  // This request outranks the Daily level that is still selected, and it is cleared after one use.
  // Hard mode is a page inside home, so both are selected together.
  AppController::SetIsRequestHardModePage(true);
  OpenMenu();
  EXPECT_TRUE(Menu().pageHome->IsSelected() && Menu().pageHardMode->IsSelected());
  EXPECT_FALSE(AppController::IsRequestHardModePage());
}

TEST_F(MainMenuTest, AFullBoardIsFinishedOnlyOnceItsWinWasPaid) {
  BootWith(Classic);
  Fill(LevelMode::Normal, 2, LevelMode::Normal.LoadMetadata(2)->stickerCount);
  EXPECT_FALSE(MainMenuUIController::IsLevelFinished(LevelMode::Normal, 2));
  Win(LevelMode::Normal, 2);
  EXPECT_TRUE(MainMenuUIController::IsLevelFinished(LevelMode::Normal, 2));
  // Resetting the board takes the finished state away again, even though the book was won before.
  UserData::ResetLevel(LevelMode::Normal, 2);
  EXPECT_FALSE(MainMenuUIController::IsLevelFinished(LevelMode::Normal, 2));
}

TEST_F(MainMenuTest, PopupsWaitForTheGridsCelebrationButNotForOneThatCannotPlay) {
  BootWith(NewOriginal);
  Win(LevelMode::Normal, 1);
  // The flag names a book that was really won, so the grid has a celebration to play and popups
  // are held back until it ends.
  UserData::SetFlagAnimateNextLevel(1);
  OpenMenu();
  EXPECT_FALSE(MainMenuUIController::CanShowPopupAtBeginning());
  RunSeconds(6);
  EXPECT_TRUE(MainMenuUIController::CanShowPopupAtBeginning());

  // No celebration can follow from this value. The menu must not wait for one, and must not leave
  // the input switched off either.
  UserData::SetFlagAnimateNextLevel(999);
  OpenMenu();
  EXPECT_TRUE(MainMenuUIController::CanShowPopupAtBeginning());
  EXPECT_TRUE(TibController::Instance()->IsInputEnabled());
}

TEST_F(MainMenuTest, TheShopTakesTheBannerDownAndLeavingItBringsItBack) {
  Boot();
  OpenMenu(3);
  const float withBanner = ScreenRectOf(Menu().shopPageTabIndicator->GetNode()).min.y;
  // Makes sure that the banner really lifts the tab bar, since the later checks would prove
  // nothing if the bar stood at 0 all along.
  ASSERT_GT(withBanner, 1);
  Tap(Menu().moneyCounter);
  EXPECT_TRUE(Menu().pageShop->IsSelected());
  // In the shop the bar drops to the bottom edge, within one pixel.
  EXPECT_NEAR(ScreenRectOf(Menu().shopPageTabIndicator->GetNode()).min.y, 0, 1);
  Tap(Menu().homePageTabIndicator);
  EXPECT_NEAR(ScreenRectOf(Menu().shopPageTabIndicator->GetNode()).min.y, withBanner, 1);
}

class MenuEventsTest : public MainMenuTest {
 protected:
  static EventController& RunEvent(LevelEventType type, DateTime start, DateTime end) {
    EventController& event = *EventControllerHelper::Instance()->GetController(type);
    // The dates are written before SetupEnabled, which brings the event in line with them.
    RemoteVars::ForceSet(event.RemoteVarsStart(), start.UnixSeconds());
    RemoteVars::ForceSet(event.RemoteVarsEnd(), end.UnixSeconds());
    event.SetupEnabled();
    return event;
  }

  void SetServerDate(DateTime time) {
    services->GetServerClock().Shift(time - TimedEvent::ServerDate());
  }

  static bool ShowsBanner(LevelEventType type) {
    const auto entry =
        std::ranges::find(Menu().eventBannerDataList, type, &EventBannerData::levelEventType);
    return entry->eventBannerUI->IsActiveInHierarchy();
  }

  std::size_t MissionsFailed(std::string_view missionName) {
    // Counts the whole journal of the test, not just the newest visit, so a total of 1 after two
    // visits means that the second added nothing.
    return static_cast<std::size_t>(std::ranges::count_if(
        Journaled("analytics", "mission_failed"),
        [&](const JsonReader& d) { return d["mission_name"].Text() == missionName; }));
  }
};

TEST_F(MenuEventsTest, AnEventThatStartsWhileTheMenuIsUpShowsItsBannerWithinASecond) {
  Boot();
  RunEvent(LevelEventType::Summer, DateTime::FromDate(2026, 6, 3), DateTime::FromDate(2026, 6, 9));
  OpenMenu();
  // The clock still stands before 3 June here, so the menu opens without the banner and has to add
  // it later by itself.
  EXPECT_FALSE(ShowsBanner(LevelEventType::Summer));
  SetServerDate(DateTime::FromDate(2026, 6, 4));
  // Half a second more than the promised second, so the check does not fall right on the edge.
  RunSeconds(1.5);
  EXPECT_TRUE(ShowsBanner(LevelEventType::Summer));
  EXPECT_FALSE(ShowsBanner(LevelEventType::Space));
}

TEST_F(MenuEventsTest, AnEndedEventWithMilestonesLeftReportsItsMissionFailedOnce) {
  Boot();
  const DateTime start = DateTime::FromDate(2026, 5, 10), end = DateTime::FromDate(2026, 5, 20);
  EventController& unfinished = RunEvent(LevelEventType::Space, start, end);
  EventController& finished = RunEvent(LevelEventType::Summer, start, end);
  // Both missions are started before any reward is collected, so the reached milestone is the sole
  // difference between them.
  for (EventController* event : {&unfinished, &finished}) event->TrackEventMissionStart();
  unfinished.TrackEventCollectReward(2);
  // Rewards are numbered from 0, so the last one is MilestoneCount - 1 and completes this mission.
  finished.TrackEventCollectReward(EventRewards::MilestoneCount - 1);

  for (int visit = 0; visit < 2; ++visit) {
    OpenMenu();
    EXPECT_EQ(MissionsFailed("tle_space_2026"), 1u) << visit;
    EXPECT_EQ(MissionsFailed("tle_summer_2026"), 0u) << visit;
    EXPECT_FALSE(ShowsBanner(LevelEventType::Space));
  }
}

TEST_F(MainMenuTest, TheCitysThresholdsFollowItsRecord) {
  BootWith(R"("metaIntroMode": 0)");
  LinearFtueBuildingController& city = *LinearFtueBuildingController::Instance();
  const std::vector<int>& first = city.StickersUpgradeCost()[0].value;
  const std::vector<int>& third = city.StickersUpgradeCost()[2].value;
  // On a new save nothing is bought yet, so the maximum is the sum of all the first sticker's
  // costs.
  EXPECT_EQ(city.FTUEStickerMaxUpgradeCost(), std::accumulate(first.begin(), first.end(), 0));

  const auto cheapestWith = [&city](const BuildingInfo& record) {
    UserData::SaveLevelBuilding(record);
    // The controller keeps its own copy of the record, so a newly saved one takes effect only
    // after this reload.
    city.ReloadBuildingInfo();
    return city.GetMinimumAvailableUpgradeCost();
  };
  // The third entry of the record is 3, and the cheapest upgrade is the third sticker's cost at
  // index 3.
  EXPECT_EQ(cheapestWith({2, {4, 2, 3}, 2}), third[3]);
  EXPECT_EQ(city.FTUEStickerMaxUpgradeCost(), first[3] + first[4]);
  EXPECT_EQ(cheapestWith({3, {}, 2}), third[0]) << "an unclaimed city stays current";
  // A record past the end has nothing left to buy; INT32_MAX stands for that, so no amount of
  // money seems to suffice.
  EXPECT_EQ(cheapestWith({9, {4, 4, 4}, 9}), INT32_MAX);
  // Values out of range must not be used as indices: the answer falls back to the very first cost.
  EXPECT_EQ(cheapestWith({-7, {INT32_MIN}, INT64_MAX}), first[0]);
}

class MenuLayoutTest : public ServicesTest {
 protected:
  Node& canvas = ui::ScreenCanvas("canvas", 0).Build(scene);
};

TEST_F(MenuLayoutTest, AListOfOneRowAnswersTheTop) {
  Ref<Node> content;
  BookGrid("list").Part("content", content).Build(canvas);
  const auto positionOf = [&](int index) {
    return ListScrolling::GetNormalizedPositionYFromTargetSiblingIndex(*content, index);
  };
  for (int card = 0; card < 2; ++card) content->AddChild("card");
  RunFrames();
  // Two cards fill a single row, so there is nothing to scroll and the answer is 1, the top.
  EXPECT_EQ(positionOf(1), 1);
  for (int card = 0; card < 4; ++card) content->AddChild("card");
  // Six cards in rows of two make three rows. Index 3 is in the middle one, so 1 - 1/2 gives 0.5;
  // index 5 is in the last and gives 0.
  EXPECT_NEAR(positionOf(3), 0.5f, 1e-4);
  EXPECT_EQ(positionOf(5), 0);
}

TEST_F(MenuLayoutTest, ASectionAndASpacerFollowTheirItems) {
  Node& header = canvas.AddChild("header");
  Node& spacer = canvas.AddChild("spacer");
  Node& first = canvas.AddChild("first");
  Node& second = canvas.AddChild("second");
  first.SetActive(false);
  canvas.Add<SectionUI>(header, std::vector<Ref<Node>>{first, second});
  canvas.Add<ObjectSpacerUI>(std::vector<ObjectSpacerUI::Spacer>{{first, {spacer}}});
  // One active item is enough to keep the header, while the spacer follows the first item alone.
  // The states change at once, without a frame in between.
  EXPECT_TRUE(header.IsActive());
  EXPECT_FALSE(spacer.IsActive());
  second.SetActive(false);
  EXPECT_FALSE(header.IsActive());
  first.SetActive(true);
  EXPECT_TRUE(header.IsActive() && spacer.IsActive());
}

}  // namespace
}  // namespace peel
