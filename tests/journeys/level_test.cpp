/*
 * Plays books of stickers and checks that progress and pay survive a kill, a trip to the menu and
 * the finale. Launch kills the running game before starting the next, so a second Launch in a test
 * is the kill, and the values read after it come from what was saved.
 */
#include <gmock/gmock.h>

#include "journeys/journey.h"

namespace peel {
namespace {

class PlayingALevel : public Journey {
 protected:
  std::string Placed() {
    // A book without a record makes value() throw, which ends the test.
    return JsonReader::Parse(Get("world_info_1").value(), "record")["placedStickers"].Dump();
  }
};

TEST_F(PlayingALevel, TheFirstStickerIsOnDiskAtOnceWithItsMoneyAndStar) {
  Launch();
  // Killed while the piece is still being smoothed on, before its coins and star fly.
  Do({"ready", "misplace", "place"});
  Launch();
  EXPECT_EQ(Placed(), "[0]");
  EXPECT_EQ(Get("sticker_counter"), "1");
  EXPECT_EQ(Get("currency_money"), "10");
  EXPECT_EQ(Get("stars_counter"), "1");

  Do({"ready", "open main 1", "ready", "place", "step 3"});
  // The second sticker adds its own 10 to the 10 kept from the first; paying the first again would
  // give 30.
  EXPECT_EQ(Get("currency_money"), "20");
  EXPECT_EQ(Get("stars_counter"), "2");
}

TEST_F(PlayingALevel, TheSecretGiftLandsClearOfTheButtonsDownTheSides) {
  // On a phone, the third sticker of this book lands under the welcome gift's button.
  Launch({"--size", "540x960"});
  Do({"ready", "open main 14", "ready", "place 3", "step 1"});
  EXPECT_FALSE(Overlap("secretGiftBox", "buttonWelcomeGift"));
  EXPECT_FALSE(Overlap("secretGiftBox", "panelNoAdsUI"));
  Do({"tap secretGiftBox", "await buttonClaim"});
}

TEST_F(PlayingALevel, GoingHomeKeepsTheStickersAndTheViewAndPaysNothingTwice) {
  Launch();
  Do({"ready", "place 12", "step 3", "pinch 1.5", "press 270 400", "move 240 380", "move 150 300",
      "release"});
  const std::string left = Do("level").Dump();
  EXPECT_EQ(Do({"tap buttonHome", "step 1", "ready"})["scene"].Text(), "Menu");
  EXPECT_EQ(Journal("analytics", "mission_abandoned").size(), 1);

  Launch();
  EXPECT_EQ(Do({"ready", "open main 1", "ready", "step 3", "level"}).Dump(), left);
  // Twelve stickers at 10 each, unchanged by leaving and relaunching.
  EXPECT_EQ(Get("currency_money"), "120");
  EXPECT_EQ(Get("sticker_counter"), "12");
}

TEST_F(PlayingALevel, AKillInTheFinaleKeepsTheWinAndItsReward) {
  Launch({"--config", ConfigFile(R"({"liveOps": {"gameConfiguration": {"metaIntroMode": 2}}})")});
  const int total = Do({"ready", "level"})["total"].Int();
  // All but the last sticker settle first, so the kill in the next Launch falls in the finale.
  Do({"place " + std::to_string(total - 1), "step 3", "place"});
  Launch();
  EXPECT_EQ(Get("level_main_1"), "1");
  EXPECT_EQ(Get("level_main_completed"), "1");
  // With a total of 20 this asks for at least 10 * 19 + 750 = 940, leaving out the last sticker's
  // own coins.
  EXPECT_GE(std::stoi(Get("currency_money").value()), 10 * (total - 1) + 750);
}

TEST_F(PlayingALevel, TheFinaleEndsWithTheResultButtonInBothDealingModes) {
  for (const std::string level : {"1", "2"}) {
    Launch({"--var", level == "1" ? "spawnMode=0" : "spawnMode=1"});
    Do({"ready", "open main " + level, "ready", "place all", "await buttonResult", "step 1"});
    EXPECT_TRUE(FindWidget("buttonResult").value()["tappable"].Bool());
  }
}

}  // namespace
}  // namespace peel
