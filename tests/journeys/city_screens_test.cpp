#include <fmt/format.h>

#include "journeys/journey.h"

namespace peel {
namespace {

constexpr const char* Buildings[] = {"liberty", "empire", "crown", "brownstone", "theatre"};
constexpr int64_t Noon = 1'780'315'200;
constexpr const char* Collect = "rectGachaRewardPanel/stack/buttonCollect";

class CityScreens : public Journey {
 protected:
  /// A new phone on the city's road that has won the first book and holds that much money.
  void StartWithMoney(std::string_view money) {
    Launch({"--config", Preset("city")});
    Do({"ready", "place all", "await buttonResult", fmt::format("set currency_money {}", money),
        "pause"});
    OpenCity();
  }
  void OpenCity() {
    Launch({"--config", Preset("city")});
    Do({"ready", "tap buildingModePageTabIndicator", "step 3"});
  }
  static std::string ButtonOf(std::string_view building) {
    return fmt::format("{}Button/column/upgradeStickerUIBuilding", building);
  }
  /// Opens the pack, turns every card and collects them.
  void OpenPack() {
    Do({"await buttonCard", "step 1"});
    // Each tap slashes it once; enough of them tear it open.
    for (int i = 0; i < 8 && FindWidget("buttonCard"); ++i) Do({"tap buttonCard", "step 1.5"});
    for (int i = 0; i < 40 && (!FindWidget(Collect) || FindWidget("rectRewardHighlightPanel"));
         ++i) {
      if (FindWidget("rectRewardHighlightPanel")) Try("tap rectRewardHighlightPanel");
      Do("step 1");
    }
    Do({fmt::format("tap {}", Collect), "step 2"});
  }
  std::string ProgressText() { return FindWidget("progressionText").value()["text"].Text(); }
};

TEST_F(CityScreens, EveryStepFliesABadgeAndEachFinishedBuildingOpensItsPack) {
  StartWithMoney("1000000");
  EXPECT_EQ(ProgressText(), "0 / 25");
  int steps = 0;
  for (const char* building : Buildings) {
    for (int level = 0; level < 5; ++level) {
      Do({fmt::format("tap {}", ButtonOf(building)), "step 1.5"});
      ++steps;
      EXPECT_EQ(FindWidget("rectBadge/label").value()["text"].Text(), std::to_string(steps));
    }
    if (steps < 25) {
      EXPECT_EQ(ProgressText(), fmt::format("{} / 25", steps));
      OpenPack();
    }
  }
  EXPECT_EQ(Get("currency_badge"), "25");
  // The last building's pack, and then the city's gift.
  OpenPack();
  Do({"await BuildingRewardPopup/buttonTapToClaim", "step 1"});
  EXPECT_TRUE(ShowsText("New York"));
}

TEST_F(CityScreens, TooLittleMoneyOpensTheMoneyShop) {
  // Enough for the first building, which opens the tab, and not for its next level.
  StartWithMoney("300");
  Do({fmt::format("tap {}", ButtonOf("liberty")), "step 2"});
  EXPECT_FALSE(FindWidget("BuildingShopPopup/safeArea/window/buttonClose"));
  Do({fmt::format("tap {}", ButtonOf("liberty")), "step 1"});
  EXPECT_TRUE(FindWidget("BuildingShopPopup/safeArea/window/buttonClose"));
  EXPECT_TRUE(FindWidget("keyButton"));
  Do({"tap BuildingShopPopup/buttonClose", "step 1"});
  EXPECT_FALSE(FindWidget("BuildingShopPopup/safeArea/window/buttonClose"));
  EXPECT_EQ(Get("currency_money"), "50");
}

TEST_F(CityScreens, AGiftLeftUnopenedComesBackAndClaimingItOpensTheNextCity) {
  // New York finished, its gift never opened; the window was then closed.
  StartWithMoney("1000");
  Do({R"(set building_world_info_ {"completedLevel":1,"stickerLevelIndexList":[],"claimedCompletedLevelReward":0})",
      "pause"});
  OpenCity();
  Do({"await BuildingRewardPopup/buttonTapToClaim", "step 1", "tap buttonTapToClaim", "step 3"});
  OpenPack();
  Do({"step 3", "ready", "step 3"});
  EXPECT_EQ(Get("building_world_info_"),
            R"({"completedLevel":1,"stickerLevelIndexList":[],"claimedCompletedLevelReward":1})");
  EXPECT_EQ(ProgressText(), "0 / 25");
  EXPECT_FALSE(ShowsText("New York"));
}

TEST_F(CityScreens, TheLevelsCityButtonUnlocksAtTheFirstPriceAndLeadsToTheCity) {
  Launch({"--config", Preset("city")});
  Do("ready");
  EXPECT_FALSE(FindWidget("buttonCityNotification").value()["tappable"].Bool());
  Do({"set currency_money 5000", "place 1", "step 2"});
  EXPECT_TRUE(FindWidget("buttonCityNotification").value()["tappable"].Bool());
  Do({"tap buttonCityNotification", "step 1", "ready", "step 3"});
  EXPECT_TRUE(FindWidget("progressionText"));
}

TEST_F(CityScreens, AKitsunePaysForTheTimeAwayOnceEvenOnADoubleTap) {
  Launch();
  Do({"ready", "place all", "await buttonResult",
      R"(set card_collection_info {"collectedCards":[],"collectedSpecialItems":[{"id":"kitsune","level":1}],"equippedSpecialItem":{"id":"kitsune","level":1}})",
      "pause"});
  const int64_t money = std::stoll(Get("currency_money").value());
  // Three hours away pay the perk's whole hour: 60 minutes of 10.
  Launch({"--now", std::to_string(Noon + 3 * 3600)});
  Do({"ready", "await OfflineEarningPopup/buttonCollect"});
  EXPECT_EQ(FindWidget("textMaxTime").value()["text"].Text(), "Max: 1h");
  EXPECT_EQ(FindWidget("textMoneyAmount").value()["text"].Text(), "600");
  EXPECT_EQ(Get("currency_money"), std::to_string(money));
  Do("tap OfflineEarningPopup/buttonCollect");
  Try("tap OfflineEarningPopup/buttonCollect");
  Do("step 3");
  EXPECT_EQ(Get("currency_money"), std::to_string(money + 600));
  EXPECT_TRUE(FindWidget("moneyButton").value()["tappable"].Bool());

  // Back in the menu in the same run, nothing more is offered. The fourth book teaches nothing.
  Do({"open main 4", "ready", "tap buttonHome", "step 2", "ready", "step 2"});
  EXPECT_FALSE(FindWidget("OfflineEarningPopup/buttonCollect"));
  EXPECT_EQ(Get("currency_money"), std::to_string(money + 600));
}

}  // namespace
}  // namespace peel
