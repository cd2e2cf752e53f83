#include <gmock/gmock.h>

#include "journeys/journey.h"

namespace peel {
namespace {

// 3 December 2023, 15:00, inside the advent's window, with live-ops down so that it runs.
const std::vector<std::string> DuringTheAdvent{"--now", "1701615600", "--service", "liveops=fail"};

class AdventTreeJourney : public Journey {
 protected:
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
  Do({"misplace", "place", "misplace"});
  EXPECT_EQ(Do("level")["tray"].Dump(), "[49]") << "the ornament on the top, the star on a branch";

  EXPECT_EQ(Do({"tap buttonHome", "step 1", "ready"})["scene"].Text(), "Menu");
  Launch(DuringTheAdvent);
  Do({"ready", "open custom 1", "ready"});
  EXPECT_EQ(Do("level")["placed"].Int(), 1);
  EXPECT_EQ(Tree()["placedStickers"].Dump(), "[7]");
  EXPECT_EQ(Tree()["placedPositions"].Items()[7].Int(), 0);
  EXPECT_EQ(Do("place")["placed"].Int(), 2) << "the star goes on the top";
}

}  // namespace
}  // namespace peel
