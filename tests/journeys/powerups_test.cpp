/*
 * Earns the hint, compass and bookmark power-ups from videos in a played level, then checks when
 * each is spent. Widgets tell what the player sees and saved values what was counted. The tests
 * start by placing one sticker, since the power-ups are held until then, and relaunch where a
 * count or mark has to outlive the run.
 */
#include <fmt/format.h>

#include "journeys/journey.h"

namespace peel {
namespace {

class UsingPowerups : public Journey {
 protected:
  void LaunchWithBookmarks() {
    Launch({"--size", "540x960", "--config",
            ConfigFile(R"({"liveOps": {"gameConfiguration": {"bookmarkEnabled": 1}}})")});
  }

  /// Taps an empty button, sits through its video and collects the power-up.
  void Earn(const std::string& button) {
    Do({"tap " + button, "step 6", "await RewardPopup/okButton", "step 1",
        "tap RewardPopup/okButton", "step 3"});
  }

  std::string CompassTime() { return FindWidget("textTimer").value()["text"].Text(); }
  std::string Bookmarks() {
    // The saved entry is itself JSON text, so it is parsed again; no marks read as "[]".
    return JsonReader::Parse(Get("world_info_1").value(), "record")["bookmarkedStickers"].Dump();
  }
};

TEST_F(UsingPowerups, TwoVideosEarnTwoHintsOfWhichOnlyOneIsSpentAtATime) {
  Launch();
  // The first sticker ends the first book's lesson, which holds the power-ups.
  Do({"ready", "place"});
  Earn("buttonHint");
  Do({"pinch 2", "tap buttonHint", "step 0.1"});
  const std::string start = Do("level")["view"].Dump();
  EXPECT_NE(Do({"step 1", "level"})["view"].Dump(), start);
  EXPECT_EQ(Get("powerupsHint"), "0");

  Earn("buttonHint");
  // The first hint's sticker is still unplaced, so this tap spends nothing: one hint stays and one
  // is used.
  Do("tap buttonHint");
  EXPECT_EQ(Get("powerupsHint"), "1");
  EXPECT_EQ(Get("powerup_hint_used"), "1");

  Do({"place", "tap buttonHint", "step 2", "pause"});
  Launch();
  Do({"ready", "open main 1", "ready", "step 1"});
  Do({"await buttonHint/iconBuy", "await buttonCompass/iconAds"});
  // With no keys for the cheapest booster, an empty power-up opens the shop at its boosters.
  Do({"tap buttonHint", "await ShopCanvas/sectionLinearFTUEBundles/boosterPack1/buttonBuy"});
}

TEST_F(UsingPowerups, TheCompassRunsFifteenSecondsAndStandsStillUnderAPopup) {
  Launch();
  Do({"ready", "place"});
  Earn("buttonCompass");
  Do({"tap buttonCompass", "step 0.5"});
  EXPECT_EQ(CompassTime(), "00:15");

  Do({"tap buttonHint", "step 6", "await RewardPopup/okButton"});
  const std::string held = CompassTime();
  // Longer than the compass's whole fifteen seconds, so a running timer would be gone.
  Do("step 20");
  EXPECT_EQ(CompassTime(), held);

  const int left = std::stoi(held.substr(3));
  // With "00:14" held, 13 seconds leave the timer up and 2.5 more take it past its end.
  Do({"tap RewardPopup/okButton", fmt::format("step {}", left - 1)});
  EXPECT_TRUE(FindWidget("textTimer"));
  Do("step 2.5");
  EXPECT_FALSE(FindWidget("textTimer"));
}

TEST_F(UsingPowerups, OnlyMarkingASlotCostsABookmarkAndTheMarkIsKept) {
  LaunchWithBookmarks();
  Do({"ready", "place"});
  Earn("buttonBookmark");
  Do({"tap buttonBookmark", "step 0.5"});
  EXPECT_EQ(Get("powerupsBookmark"), "1");
  EXPECT_FALSE(Overlap("goInstructionTap/ground", "panelNoAdsUI")) << "it covered the button";
  // The sweep presses at x 60, 80 and so on up to 480 until one press finds a slot; misses must
  // cost nothing.
  for (int x = 60; x < 500 && Get("powerupsBookmark") == "1"; x += 20) {
    Do({fmt::format("press {} 400", x), "release"});
  }
  ASSERT_EQ(Get("powerupsBookmark"), "0");
  Do("pause");
  const std::string marked = Bookmarks();
  EXPECT_NE(marked, "[]");

  LaunchWithBookmarks();
  Do({"ready", "open main 1", "ready", "pause"});
  EXPECT_EQ(Bookmarks(), marked);
  EXPECT_EQ(Get("powerupsBookmark"), "0");
}

}  // namespace
}  // namespace peel
