/*
 * Walks the advent calendar from its first opening to claims, missed days, milestone prizes and
 * the purchase of all days, with the clock held at one date. State passes between launches through
 * the stored records, so the tests stop and restart the game to see what survived. The first
 * launch lands in the tree and later ones in the menu, which is why many tests spend a session
 * before the one they check.
 */
#include "journeys/journey.h"

namespace peel {
namespace {

/// 3 December 2023, 15:00, inside the calendar's window of 1 to 24 December.
constexpr const char* ThirdOfDecember = "1701615600";

class AdventCalendar : public Journey {
 protected:
  /// Live-ops never answers, so the calendar stays on.
  std::string Start() {
    // The same time is given at each launch, so today stays day 3 however often a test restarts
    // the game.
    Launch({"--service", "liveops=fail", "--now", ThirdOfDecember});
    return Do("ready")["scene"].Text();
  }
  std::vector<int> Claimed() {
    // Before the first claim there may be no record; the empty object then yields an empty list
    // instead of a parse error.
    const JsonReader info = JsonReader::Parse(Get("advent_info").value_or("{}"), "advent_info");
    std::vector<int> claimed;
    for (const JsonReader& index : info["claimedAdventOrnaments"].ItemsOrNone()) {
      claimed.push_back(index.Int());
    }
    return claimed;
  }
  /// From the menu, as the player would.
  void OpenTree() { Do({"tap adventFloatingUI/buttonAdvent", "ready", "step 1"}); }
  std::string TextOf(std::string_view cell) {
    const auto widget = FindWidget(cell);
    // A missing cell reads as empty text, so a comparison fails in the test instead of
    // dereferencing an empty optional.
    return widget ? (*widget)["text"].Text() : "";
  }
  /// Six ornaments claimed and hung, which reach the first sock; set from the menu, as a restored
  /// save would be.
  void HangSix() {
    std::string positions = "0,1,2,3,4,5";
    // The list is indexed by ornament and holds its place, with -1 for one not hung: 6 places and
    // 44 times -1 make 50 entries. Here ornament n hangs at place n.
    for (int unplaced = 6; unplaced < 50; ++unplaced) positions += ",-1";
    Do("set custom_world_info_1 {\"placedStickers\":[0,1,2,3,4,5],\"placedPositions\":[" +
       positions +
       "],\"bookmarkedStickers\":[],\"camPosition\":{\"x\":0,\"y\":0,\"z\":-20},"
       "\"orthoSize\":10}");
    Do("set advent_info {\"hasAdventLevelOpened\":true,\"claimedAdventOrnaments\":[0,1,2,3,4,"
       "5],\"claimedStamp\":[1,2,3,4,5,6]}");
    Do("pause");
    // The game is gone after this, so callers start it again to load the two records.
    Kill();
  }
  // A balance not yet stored counts as 0; text that is no number would throw.
  int64_t Keys() { return std::stoll(Get("currency_key").value_or("0")); }
  // Today's cell stands for the whole panel: if it can be found, the calendar is showing.
  bool IsCalendarOpen() { return FindWidget("calendarPanel/adventDate3").has_value(); }
};

TEST_F(AdventCalendar, TheFirstLaunchOpensTheTreeWithTodaysGiftWaitingAndNoWayToClose) {
  ASSERT_EQ(Start(), "GameTree");
  EXPECT_TRUE(IsCalendarOpen());
  EXPECT_FALSE(FindWidget("goWholePanel/buttonClose"));
  // Day 10 is still locked on day 3, and 10 - 3 gives the 7 days in the message.
  Do({"tap adventDate10", "step 0.5"});
  EXPECT_TRUE(ShowsText("Unlock in 7 days!"));
  Do({"tap adventDate3", "step 1"});
  ASSERT_EQ(Claimed().size(), 1u) << "the gift is stored before its popup has shown it";
  EXPECT_TRUE(Get("advent_claimed_ts"));

  // Quitting in the middle of the popup neither loses the ornament nor pays a second one.
  Kill();
  ASSERT_EQ(Start(), "Menu") << "the tree has been opened once";
  OpenTree();
  EXPECT_FALSE(IsCalendarOpen());
  Do({"tap AdventFloatingCanvas/safeArea/adventFloatingUI/buttonAdvent", "step 1"});
  ASSERT_TRUE(IsCalendarOpen());
  EXPECT_TRUE(FindWidget("goWholePanel/buttonClose"));
  // Pressing the collected cell again must leave the count at one.
  Do({"tap adventDate3", "step 4"});
  EXPECT_EQ(Claimed().size(), 1u);
  EXPECT_EQ(TextOf("adventDate3"), "collected");
}

TEST_F(AdventCalendar, TodaysClaimClosesTheCalendarAndPutsTheOrnamentInTheTray) {
  Start();
  Do({"tap adventDate3", "step 4"});
  EXPECT_FALSE(IsCalendarOpen());
  const JsonReader tray = Do("level")["tray"];
  ASSERT_EQ(Claimed().size(), 1u);
  // The ornament given is not fixed, so the tray is compared with the stored claim. The size check
  // above has to come first, as it guards the index.
  EXPECT_EQ(tray.Items().at(0).Int(), Claimed()[0]);
}

TEST_F(AdventCalendar, AMissedDayIsRecordedAsSoonAsItsVideoPays) {
  Start();
  Do({"tap adventDate1", "step 3.5"});
  ASSERT_TRUE(FindWidget("AdventRewardPopUp/overlay"));
  const auto videos = Journal("ads", "rewarded");
  // Stops the test here if no video was journalled, since the next line reads the first entry.
  ASSERT_EQ(videos.size(), 1u);
  EXPECT_EQ(videos[0]["data"]["placement"].Text(), "advent_calendar");
  EXPECT_EQ(Claimed().size(), 1u);
  EXPECT_FALSE(Get("advent_claimed_ts")) << "a missed day does not move the next gift";
  Kill();
  Start();
  EXPECT_EQ(Claimed().size(), 1u);
  OpenTree();
  ASSERT_TRUE(IsCalendarOpen()) << "today's gift still waits";
  EXPECT_EQ(TextOf("adventDate1"), "collected");
}

TEST_F(AdventCalendar, FromTheSecondSessionTheMenuAnnouncesTheTreeWithAMarkPerPrizeReached) {
  Start();
  // Off the first-time road, which keeps its announcements for players further on.
  Do({"set RemoteVarsV2_linearFtue 0", "pause"});
  Kill();
  ASSERT_EQ(Start(), "Menu");
  HangSix();

  // HangSix left the game stopped; this launch is the one that loads the six ornaments.
  Start();
  Do("await AdventAnnouncementPopup/safeArea/window/column/buttonPlay");
  int reached = 0;
  for (const JsonReader& widget : Do("ui")["widgets"].Items()) {
    // Adds 1 for each widget whose path ends in the done mark, and 0 for the rest.
    reached += widget["path"].Text().ends_with("iconPoints/stack/stack/done");
  }
  EXPECT_EQ(reached, 1) << "6 of 24 ornaments reach the first of four marks";
  EXPECT_EQ(Do({"tap AdventAnnouncementPopup/safeArea/window/column/buttonPlay", "ready"})["scene"]
                .Text(),
            "GameTree");
}

TEST_F(AdventCalendar, AMilestonePrizeIsPaidOnceWhateverIsPressedOrQuit) {
  Start();
  Do("pause");
  Kill();
  ASSERT_EQ(Start(), "Menu");
  HangSix();
  Start();
  OpenTree();
  // Taken before the claim, so that the checks below measure only what the prize adds: 5 keys
  // once, and still 5 after a second press and a relaunch.
  const int64_t keys = Keys();
  Do({"tap sock_1/buttonClaim", "step 0.5"});
  EXPECT_EQ(Get("av_ms_checkpoint_sock_1"), "True") << "the flag is stored with the payment";
  EXPECT_EQ(Keys(), keys + 5);
  // Try, because the button may no longer accept a press; what matters is the balance afterwards.
  Try("tap sock_1/buttonClaim");
  Do("step 0.5");
  EXPECT_EQ(Keys(), keys + 5) << "a second press while the prize shows pays nothing";

  Kill();
  Start();
  EXPECT_EQ(Keys(), keys + 5);
  OpenTree();
  EXPECT_FALSE(FindWidget("sock_1/buttonClaim"));
}

TEST_F(AdventCalendar, BuyingEveryDayOpensEachCellAndCollectTakesThemInDayOrder) {
  Start();
  Do({"tap buttonPurchase", "step 1", "tap buttonBuy", "step 3", "tap \"Ok\"", "step 1"});
  // Day 24 lies three weeks ahead, so its offer to collect shows that the purchase opened future
  // days too.
  EXPECT_EQ(TextOf("adventDate24"), "24 collect");
  EXPECT_FALSE(FindWidget("goSectionPurchase/row/buttonPurchase"));
  EXPECT_TRUE(ShowsText("Event Ends in"));
  Do({"tap buttonCollect", "step 4"});
  EXPECT_FALSE(IsCalendarOpen()) << "today's gift was waiting, so the window closes itself";
  // Each press of the collect button takes one day. The first took day 1 and this one takes day 2,
  // although today is day 3, as the two stamps below show.
  Do({"tap AdventFloatingCanvas/safeArea/adventFloatingUI/buttonAdvent", "step 1",
      "tap buttonCollect", "step 4"});
  const JsonReader info = JsonReader::Parse(*Get("advent_info"), "advent_info");
  // Whole seconds from the year 1 to 1 and 2 December 2023.
  EXPECT_EQ(info["claimedStamp"].Dump(), "[63836985600,63837072000]");
  EXPECT_EQ(Claimed().size(), 2u);
}

TEST_F(AdventCalendar, OnAShortScreenTheMenusBannerLeavesTheNextBookWhole) {
  // Spends the first visit, which opens the tree, so that the launch on the short screen lands in
  // the menu.
  Start();
  Do("pause");
  Kill();
  Launch({"--service", "liveops=fail", "--now", ThirdOfDecember, "--size", "540x960"});
  ASSERT_EQ(Do("ready")["scene"].Text(), "Menu");
  Do("step 1");
  ASSERT_TRUE(FindWidget("banners/adventBannerUI"));
  const auto height = [this](std::string_view card) {
    const auto widget = FindWidget(card);
    // The fourth entry of the rectangle is the height, the one compared between the two books
    // below.
    return widget ? (*widget)["rect"].Items()[3].Float() : 0.0f;
  };
  // The list clips what runs past its top, and the book after the current one is drawn at half
  // size.
  EXPECT_NEAR(height("book_main_2/buttonSelect"), height("book_main_1/buttonSelect") / 2, 1.5f);
}

TEST_F(AdventCalendar, ThereIsNoAdventOnceLiveOpsIsUp) {
  // The date is the same as in the other tests and only the live-ops failure is left out, so the
  // service alone makes the difference.
  Launch({"--now", ThirdOfDecember});
  EXPECT_NE(Do("ready")["scene"].Text(), "GameTree");
}

}  // namespace
}  // namespace peel
