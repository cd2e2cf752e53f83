#include "journeys/journey.h"

namespace peel {
namespace {

class Lessons : public Journey {
 protected:
  std::string View() { return Do("level")["view"].Dump(); }
};

TEST_F(Lessons, TheFirstBookHoldsEverythingButThePointedCardUntilItSticks) {
  Launch();
  Do({"ready", "step 1"});
  const std::string view = View();
  Do({"pinch 2", "step 1"});
  EXPECT_EQ(View(), view);
  EXPECT_EQ(Get("TutorialBook"), std::nullopt);

  EXPECT_EQ(Do("place")["placed"].Int(), 1);
  EXPECT_EQ(Get("TutorialBook"), "True");
  Do({"pinch 2", "step 1"});
  EXPECT_NE(View(), view);
  Do("place 2");
}

TEST_F(Lessons, AfterTheHintsGiftOnlyItsButtonRespondsUntilItIsUsed) {
  Launch({"--var", "freeHint=4"});
  Do({"ready", "place", "open main 2", "ready"});
  Do({"await \"You received 4 HINT\"", "await \"COLLECT\""});
  EXPECT_EQ(Get("powerupsHint"), "4");
  EXPECT_EQ(Get("powerup_hint_used"), "1");
  Do({"tap \"COLLECT\"", "step 1.5"});
  EXPECT_FALSE(Try("tap buttonHome")["ok"].Bool());
  Do({"tap buttonHint", "step 1"});
  EXPECT_EQ(Get("powerupsHint"), "3");
  Do("place");
}

TEST_F(Lessons, AKillUnderTheGiftKeepsItWithTheLessonDoneAndGivesNoSecond) {
  Launch({"--var", "freeHint=-3"});
  Do({"ready", "place", "open main 2", "ready", "await \"You received 2 HINT\""});
  Kill();
  Launch({"--var", "freeHint=-3"});
  Do({"ready", "open main 2", "ready", "step 2"});
  EXPECT_FALSE(ShowsText("COLLECT"));
  EXPECT_EQ(Get("powerupsHint"), "2");
  Do("place");
}

}  // namespace
}  // namespace peel
