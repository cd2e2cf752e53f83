/*
 * Checks where ornaments may hang on the advent tree, that they stay there across launches, and
 * that the tree fits several screen sizes. Both groups of tests first take today's gift to get the
 * calendar out of the way, then overwrite the claim record with ornaments 7 and 49 and relaunch,
 * so the tray is known. Ornament 49 is the star, which belongs on the top.
 */
#include <gmock/gmock.h>

#include "journeys/journey.h"

namespace peel {
namespace {

// 3 December 2023, 15:00, inside the advent's window, with live-ops down so that it runs.
const std::vector<std::string> DuringTheAdvent{"--now", "1701615600", "--service", "liveops=fail"};

class AdventTreeJourney : public Journey {
 protected:
  // Throws if the tree has not been stored yet, so call it only after a session that saved the
  // tree.
  JsonReader Tree() { return JsonReader::Parse(Get("custom_world_info_1").value(), "tree"); }
};

TEST_F(AdventTreeJourney, AnOrnamentStaysOnItsBranchThroughHomeAndARelaunchAndTheTopWaits) {
  Launch(DuringTheAdvent);
  EXPECT_EQ(Do("ready")["scene"].Text(), "GameTree") << "the first visit opens the tree";
  // The calendar covers the tree until today's gift is taken; today's stamp keeps it shut later.
  Do({"tap adventDate3", "step 4",
      "set advent_info {\"hasAdventLevelOpened\":true,\"claimedAdventOrnaments\":[7,49],"
      "\"claimedStamp\":[63837158400]}",
      "tap buttonHome", "step 1", "ready", "pause"});
  Launch(DuringTheAdvent);
  Do({"ready", "open custom 1", "ready"});
  EXPECT_EQ(Do("level")["tray"].Dump(), "[7,49]");
  // Only the middle command hangs anything: both misplaced ornaments return to the tray, which
  // goes from 7 and 49 to 49 alone.
  Do({"misplace", "place", "misplace"});
  EXPECT_EQ(Do("level")["tray"].Dump(), "[49]") << "the ornament on the top, the star on a branch";

  EXPECT_EQ(Do({"tap buttonHome", "step 1", "ready"})["scene"].Text(), "Menu");
  Launch(DuringTheAdvent);
  Do({"ready", "open custom 1", "ready"});
  EXPECT_EQ(Do("level")["placed"].Int(), 1);
  EXPECT_EQ(Tree()["placedStickers"].Dump(), "[7]");
  // Positions are indexed by ornament, unlike the list of placed ones: entry 7 holds 0, the place
  // where ornament 7 hangs.
  EXPECT_EQ(Tree()["placedPositions"].Items()[7].Int(), 0);
  EXPECT_EQ(Do("place")["placed"].Int(), 2) << "the star goes on the top";
}

/// The tree opened during the advent with a snowflake and the star claimed, at a size of screen.
class AdventTreeAtEachSize : public AdventTreeJourney,
                             public testing::WithParamInterface<std::string_view> {
 protected:
  std::vector<std::string> Options() const {
    // Works on a copy, so the size is not added to the options shared by the other tests.
    std::vector<std::string> options = DuringTheAdvent;
    options.insert(options.end(), {"--size", std::string(GetParam())});
    return options;
  }
  void OpenWithTheStarClaimed() {
    // Two launches are needed: the first takes the gift and stores the claims, the second opens
    // the tree with them.
    Launch(Options());
    Do({"ready", "tap adventDate3", "step 4",
        "set advent_info {\"hasAdventLevelOpened\":true,\"claimedAdventOrnaments\":[7,49],"
        "\"claimedStamp\":[63837158400]}",
        "tap buttonHome", "step 1", "ready", "pause"});
    Launch(Options());
    Do({"ready", "open custom 1", "ready"});
  }
};

TEST_P(AdventTreeAtEachSize, TheStarHangsOnTheTopAtTheFarthestViewWhichShowsTheWholeTree) {
  OpenWithTheStarClaimed();
  // The third entry of the view is the one that zooming changes; two pinches outward must leave it
  // where it began.
  const float first = Do("level")["view"].Items()[2].Float();
  const JsonReader farthest = Do({"pinch 0.5", "step 1", "pinch 0.5", "step 1", "level"});
  EXPECT_NEAR(farthest["view"].Items()[2].Float(), first, 0.01f)
      << "the first view is the farthest";

  // Every place shows, the top's among them, and none under the bars or the advent button.
  const std::vector<JsonReader> places = farthest["slots"].Items();
  EXPECT_EQ(places.size(), 24u);
  const std::vector<JsonReader> controls = LevelControls();
  // Tests each place against each control, so a failure names the pair that overlaps.
  for (const JsonReader& place : places) {
    for (const JsonReader& control : controls) {
      EXPECT_FALSE(Meet(place["rect"], control["rect"]))
          << "place " << place["number"].Int() << " meets " << control["path"].Text();
    }
  }

  EXPECT_EQ(Do("place")["placed"].Int(), 1) << "the snowflake on a branch";
  EXPECT_EQ(Do("place")["placed"].Int(), 2) << "the star on the top";
  EXPECT_NEAR(Do("level")["view"].Items()[2].Float(), first, 0.01f) << "still the farthest";
}

INSTANTIATE_TEST_SUITE_P(Sizes, AdventTreeAtEachSize,
                         testing::Values("540x960", "540x1200", "1280x800"),
                         [](const testing::TestParamInfo<std::string_view>& size) {
                           // The size becomes part of the test's name, where GoogleTest accepts
                           // only letters, digits and underscores, so write it as 540x960 and list
                           // no size twice.
                           return std::string(size.param);
                         });

}  // namespace
}  // namespace peel
