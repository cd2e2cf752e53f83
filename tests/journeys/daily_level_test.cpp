/*
 * Plays one daily level through its three hearts: losing them, reviving by video, retrying,
 * declining and winning. Start launches the game again on the same device, so a second call in a
 * test shows what the save kept.
 */
#include "journeys/journey.h"

namespace peel {
namespace {

class DailyLevel : public Journey {
 protected:
  void Start() {
    Launch();
    Do({"ready", "open daily 2", "ready"});
  }
  void LoseEveryHeart() { Do({"misplace", "misplace", "misplace"}); }
  int Found() { return Do("level")["placed"].Int(); }
};

TEST_F(DailyLevel, ThreeWrongPeelsOfferOneReviveAndThenARetry) {
  Start();
  Do({"place 2", "misplace", "misplace", "step 2"});
  EXPECT_FALSE(FindWidget("buttonAccept"));
  Do({"misplace", "await RevivePopup/buttonAccept"});
  // The popup comes up without its decline button, which is there once the skipped video is over.
  EXPECT_FALSE(FindWidget("buttonDecline"));

  Do({"service ads skip", "tap RevivePopup/buttonAccept", "step 8"});
  EXPECT_TRUE(FindWidget("buttonDecline")) << "a skipped video must not revive";
  Do({"service ads ok", "tap RevivePopup/buttonAccept", "step 8", "place"});
  // Two peels from before the revive and one after it: progress survives a revive.
  EXPECT_EQ(Found(), 3);
  EXPECT_TRUE(Journal("analytics", "mission_failed").empty());

  Do({"misplace", "misplace", "step 2"});
  EXPECT_FALSE(FindWidget("buttonAccept")) << "the revive refills all three hearts";
  // The third miss after the revive leads to the retry popup, and just then is the failure logged.
  Do({"misplace", "step 2", "tap RetryPopup/buttonAccept", "step 8", "ready"});
  EXPECT_EQ(Journal("analytics", "mission_failed").size(), 1u);
  EXPECT_EQ(Found(), 0);
  // The retry is a new attempt, so a revive is offered again.
  LoseEveryHeart();
  Do("await RevivePopup/buttonAccept");
}

TEST_F(DailyLevel, DecliningTheReviveLeadsToTheMenuAndKeepsNothing) {
  Start();
  Do("place 2");
  LoseEveryHeart();
  EXPECT_EQ(Do({"step 4", "tap RevivePopup/buttonDecline", "step 1", "ready"})["scene"].Text(),
            "Menu");
  Do({"open daily 2", "ready"});
  EXPECT_EQ(Found(), 0);
}

TEST_F(DailyLevel, TheInstructionLastsUntilTheFirstPeelAndAWonDayStaysWon) {
  Start();
  EXPECT_TRUE(ShowsText("Find it and tap it"));
  Do("place");
  EXPECT_FALSE(ShowsText("Find it and tap it"));
  Do("place all");

  Start();
  EXPECT_TRUE(Do("level")["finished"].Bool());
  Do({"open daily 3", "ready"});
  EXPECT_EQ(Found(), 0);
  EXPECT_FALSE(ShowsText("Find it and tap it"));
}

}  // namespace
}  // namespace peel
