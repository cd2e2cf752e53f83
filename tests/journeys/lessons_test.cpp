/*
 * Checks that a lesson holds back the controls it does not want used, that its gift comes once
 * even across a kill, and that its note covers no slot. The tests read the page through `level`,
 * and use Try where a tap must be refused, since Do would throw.
 */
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
  // The pinch succeeds as a command yet moves nothing while the lesson holds the page.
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
  // This is set along with the gift, while the button itself is still unused.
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
  // The same book is opened again with the same setting, so a lesson not saved as done would show
  // its popup and add to the 2 hints.
  Do({"ready", "open main 2", "ready", "step 2"});
  EXPECT_FALSE(ShowsText("COLLECT"));
  EXPECT_EQ(Get("powerupsHint"), "2");
  Do("place");
}

/// The compass's lesson at each size of screen.
class CompassLessonAtEachSize : public Journey,
                                public testing::WithParamInterface<std::string_view> {};

TEST_P(CompassLessonAtEachSize, ItsNoteLeavesEveryOutlineAndNumberInSightWhileTheCompassRuns) {
  Launch({"--size", std::string(GetParam())});
  Do({"ready", "open main 3", "ready", "await \"COLLECT\"", "tap \"COLLECT\"", "step 1"});
  Do({"tap buttonCompass", "step 1"});
  const std::optional<JsonReader> note = FindWidget("boardCompassInfo/ground");
  ASSERT_TRUE(note) << "the note does not show while the compass runs";
  const std::vector<JsonReader> slots = Do("level")["slots"].Items();
  // An empty list would let the loop below pass without checking a slot.
  EXPECT_FALSE(slots.empty());
  for (const JsonReader& slot : slots) {
    EXPECT_FALSE(Meet(slot["rect"], (*note)["rect"]))
        << "slot " << slot["number"].Int() << " is under the note";
  }
  // With the compass's time out, the note goes and the page has its room back.
  const float framed = Do("level")["view"].Items()[2].Float();
  Do("step 20");
  EXPECT_FALSE(FindWidget("boardCompassInfo/ground"));
  EXPECT_LT(Do("level")["view"].Items()[2].Float(), framed);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CompassLessonAtEachSize,
                         testing::Values("540x960", "540x1200", "1280x800"),
                         [](const testing::TestParamInfo<std::string_view>& size) {
                           // The size becomes part of the test's name, where letters and digits
                           // are allowed but spaces and dashes are not; `540x960` fits as it is.
                           return std::string(size.param);
                         });

}  // namespace
}  // namespace peel
