/*
 * Builds cities from a preset and checks the saved record after purchases, a cloud load and a
 * finished city. The fixture launches twice, first to put money into the save and then to play on
 * it. Purchases go through the building buttons, and their outcome is read from the save and not
 * from the screen.
 */
#include "journeys/journey.h"

namespace peel {
namespace {

class CityJourney : public Journey {
 protected:
  /// A returning player with money, on the city of a preset.
  void OpenCity(std::string_view preset) {
    Launch({"--config", Preset(preset)});
    Do({"ready", "set currency_money 5000", "pause"});
    Launch({"--config", Preset(preset)});
    Do({"ready", "tap buildingModePageTabIndicator", "step 4"});
  }
  // Checks nothing itself: the caller compares Levels() or waits for the reward.
  void Buy(std::string_view building, int times = 1) {
    for (int step = 0; step < times; ++step) {
      Do({"tap " + std::string(building) + "Button/upgradeStickerUIBuilding", "step 1"});
    }
  }
  std::vector<int> Levels() {
    // No record means that nothing was built yet, and gives an empty list.
    const std::optional<std::string> record = Get("building_world_info_");
    if (!record) return {};
    std::vector<int> levels;
    for (const JsonReader& level :
         JsonReader::Parse(*record, "building_world_info_")["stickerLevelIndexList"].Items()) {
      levels.push_back(level.Int());
    }
    return levels;
  }
};

TEST_F(CityJourney, ALoadedCloudCopyDiscardsTheCityBuiltSince) {
  OpenCity("city");
  Do({"cloud save", "await \"Save Successful\"", "step 0.5", "tap \"Ok\""});
  Buy("liberty", 2);
  // A level is an index: -1 is not built, the first purchase makes it 0 and the second 1. Five
  // purchases therefore end at 4.
  EXPECT_EQ(Levels(), (std::vector<int>{1, -1, -1, -1, -1}));

  Do({"cloud load", "await \"Load Successful\"", "step 0.5", "tap \"Ok\"", "ready"});
  EXPECT_EQ(Get("building_world_info_"), std::nullopt) << "the copy was saved before the city";
  Do({"tap buildingModePageTabIndicator", "step 4"});
  Buy("empire");
  EXPECT_EQ(Levels(), (std::vector<int>{-1, 0, -1, -1, -1}));
}

TEST_F(CityJourney, TheEarlyCitysFirstBuildingsPayPowerUps) {
  OpenCity("city-early");
  const std::optional<std::string> hints = Get("powerupsHint");
  Buy("liberty", 5);
  Do({"await \"COLLECT\"", "tap \"COLLECT\"", "step 1"});
  // Compared with the count from before the purchases, since the save may already hold hints. A
  // missing counter reads as 0 on both sides.
  EXPECT_EQ(std::stoi(Get("powerupsHint").value_or("0")), std::stoi(hints.value_or("0")) + 1);
  EXPECT_EQ(Levels(), (std::vector<int>{4, -1, -1, -1, -1}));
}

TEST_F(CityJourney, FinishingTheEarlyCitysNewYorkOpensTheCards) {
  OpenCity("city-early");
  Do({"tap gachaCardCollectionTabIndicator", "step 2"});
  EXPECT_FALSE(FindWidget("gachaCardCollectionPage/scrollAlbum")) << "locked before any city";
  Do({"tap buildingModePageTabIndicator", "step 2"});
  for (const char* building : {"liberty", "empire", "crown", "brownstone", "theatre"}) {
    Buy(building, 5);
    // Each finished building opens its reward, which is collected before the next building's
    // button is tapped.
    Do({"await \"COLLECT\"", "tap \"COLLECT\"", "step 2"});
  }
  Do({"await BuildingRewardPopup/buttonTapToClaim", "step 1", "tap buttonTapToClaim", "step 3"});
  // Finishing the city empties the level list and raises completedLevel.
  EXPECT_EQ(Get("building_world_info_"),
            R"({"completedLevel":1,"stickerLevelIndexList":[],"claimedCompletedLevelReward":1})");

  // The claim is saved at once: even a kill during the pack keeps it, and the cards with it.
  Launch({"--config", Preset("city-early")});
  Do({"ready", "tap gachaCardCollectionTabIndicator", "step 2"});
  EXPECT_TRUE(FindWidget("gachaCardCollectionPage/scrollAlbum"));
}

}  // namespace
}  // namespace peel
