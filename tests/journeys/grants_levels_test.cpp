#include <algorithm>
#include <filesystem>

#include "journeys/journey.h"

namespace peel {
namespace {

/// A level's win, what it pays and what hears of it, with the game killed at every step of the
/// saves that follow the last sticker.
class LevelGrants : public Journey {
 protected:
  static constexpr int StepsOfTwoSaves = 16;

  /// Keeps the phone as it is now, the game ended, to be put back before each kill.
  void Keep() {
    Do("pause");
    Kill();
    std::filesystem::copy(DevicePath(), folder.Path("kept"),
                          std::filesystem::copy_options::recursive);
  }

  /// The phone as Keep left it, and the game on it.
  void PutBack() {
    std::filesystem::remove_all(DevicePath());
    std::filesystem::copy(folder.Path("kept"), DevicePath(),
                          std::filesystem::copy_options::recursive);
    Launch();
    Do("ready");
  }

  void PlaceAllButTheLast() {
    Do({"place " + std::to_string(Do("level")["total"].Int() - 1), "step 3"});
  }

  /// Places the last sticker with the game dying at that step of the saves after it.
  void PlaceTheLastDyingAt(int step) {
    Do("service disk kill:" + std::to_string(step));
    Try("place");
    Try("step 8");
    Reap();
  }

  int Number(std::string_view key) { return std::stoi(Get(key).value_or("0")); }

  size_t Reports(std::string_view event) { return Journal("analytics", event).size(); }
};

TEST_F(LevelGrants, AFirstWinIsSavedWithItsCardPackOrNotAtAllWhereverItsSaveIsCutOff) {
  Launch();
  Do("ready");
  PlaceAllButTheLast();
  Keep();
  for (int step = 1; step <= StepsOfTwoSaves; ++step) {
    const size_t completedBefore = Reports("mission_completed");
    PutBack();
    Do({"open main 1", "ready"});
    PlaceTheLastDyingAt(step);
    Launch();
    Do("ready");
    const bool isScored = Get("level_main_1") == "1";
    const std::string cards =
        JsonReader::Parse(Get("card_collection_info").value(), "record")["collectedCards"].Dump();
    EXPECT_EQ(cards != "[]", isScored) << "killed at step " << step;
    // 24 stickers before the kill and the last one pay 10 each; the pack pays more.
    EXPECT_EQ(Number("currency_money") > 250, isScored) << "killed at step " << step;
    // A kill in the last steps of the save may lose the report, never the other way round.
    EXPECT_TRUE(isScored || Reports("mission_completed") == completedBefore)
        << "killed at step " << step << ": the win was reported but not saved";
  }
}

TEST_F(LevelGrants, ADailyWinIsSavedWithItsKeysOrNotAtAllWhereverItsSaveIsCutOff) {
  Launch();
  Do("ready");
  Keep();
  for (int step = 1; step <= StepsOfTwoSaves; ++step) {
    PutBack();
    const int keys = Number("currency_key");
    Do({"open daily 2", "ready"});
    PlaceAllButTheLast();
    PlaceTheLastDyingAt(step);
    Launch();
    Do({"ready", "open daily 2", "ready"});
    const bool isWon = Do("level")["finished"].Bool();
    EXPECT_EQ(Number("currency_key"), isWon ? keys + 10 : keys) << "killed at step " << step;
  }
}

TEST_F(LevelGrants, AWeeklyScoreIsLookedAtAfterAKillAndItsResultIsPaidOnce) {
  const auto calls = [this](std::string_view id) {
    return std::ranges::count_if(Journal("server", "rpc"), [id](const JsonReader& call) {
      return call["data"]["id"].Text() == id;
    });
  };
  Launch({"--weekly"});
  Do({"ready", "place all", "step 10"});
  ASSERT_EQ(calls("KT_WriteTournamentRecord"), 1);
  Kill();

  const auto launchDaysLater = [this](int days) {
    Launch({"--weekly", "--now", std::to_string(1'780'272'000 + days * 86'400)});
    Do({"ready", "step 10", "pause"});
  };
  launchDaysLater(8);
  EXPECT_EQ(calls("KT_ClaimPreviousTournamentRewards"), 1);
  launchDaysLater(9);
  EXPECT_EQ(calls("KT_ClaimPreviousTournamentRewards"), 1) << "a paid result is claimed again";
}

TEST_F(LevelGrants, APowerUpIsSpentInItsOwnSaveBeforeItIsReported) {
  struct Case {
    std::string button, stock;
    std::vector<std::string> use;
  };
  const std::vector<Case> cases{
      {"buttonHint", "powerupsHint", {"tap buttonHint"}},
      {"buttonCompass", "powerupsCompass", {"tap buttonCompass", "step 0.5"}},
      {"buttonBookmark", "powerupsBookmark", {"tap buttonBookmark", "step 0.5"}},
  };
  const std::vector<std::string> options{
      "--size", "540x960", "--config",
      ConfigFile(R"({"liveOps": {"gameConfiguration": {"bookmarkEnabled": 1}}})")};
  Launch(options);
  // The first sticker ends the first book's lesson, which holds the power-ups.
  Do({"ready", "place"});
  for (const Case& power : cases) {
    Do({"tap " + power.button, "step 6", "await RewardPopup/okButton", "step 1",
        "tap RewardPopup/okButton", "step 3"});
    ASSERT_EQ(Get(power.stock), "1") << power.button;
    const size_t reportsBefore = Reports("power_up_used");
    for (const std::string& command : power.use) Do(command);
    // The bookmark is spent on the slot that it marks.
    for (int x = 60; x < 500 && power.button == "buttonBookmark" && Get(power.stock) == "1";
         x += 20) {
      Do({"press " + std::to_string(x) + " 400", "release"});
    }
    EXPECT_EQ(Reports("power_up_used"), reportsBefore + 1) << power.button;
    Launch(options);
    Do({"ready", "open main 1", "ready"});
    EXPECT_EQ(Get(power.stock), "0") << power.button << " came back after a kill";
  }
  EXPECT_NE(JsonReader::Parse(Get("world_info_1").value(), "record")["bookmarkedStickers"].Dump(),
            "[]");
}

TEST_F(LevelGrants, WhatAVideoInALevelPaysIsSavedAtOnce) {
  // The secret gift's power-up.
  Launch({"--size", "540x960"});
  Do({"ready", "open main 14", "ready", "place 3", "step 1", "tap secretGiftBox",
      "await buttonClaim", "tap buttonClaim", "step 6"});
  const int powerUps = Number("powerupsHint") + Number("powerupsCompass");
  ASSERT_GT(powerUps, 0);
  Launch({"--size", "540x960"});
  Do("ready");
  EXPECT_EQ(Number("powerupsHint") + Number("powerupsCompass"), powerUps);

  // The linear result's bonus video: two more keys on a daily's ten.
  Do({"open daily 2", "ready"});
  const int keys = Number("currency_key");
  Do({"place all", "await buttonResult", "step 1", "tap buttonResult", "step 2", "tap buttonBonus",
      "step 6"});
  ASSERT_EQ(Number("currency_key"), keys + 12);
  Launch();
  Do("ready");
  EXPECT_EQ(Number("currency_key"), keys + 12);

  // The classic result's bonus video: a power-up.
  const std::vector<std::string> classic{"--var", "linearFtue=0"};
  Launch(classic);
  Do({"ready", "open main 3", "ready", "place all", "await buttonResult", "step 2",
      "tap buttonResult", "step 6"});
  const int before = Number("powerupsHint") + Number("powerupsCompass");
  Do({"tap buttonBonusReward", "step 5"});
  Launch(classic);
  Do("ready");
  EXPECT_EQ(Number("powerupsHint") + Number("powerupsCompass"), before + 1);
}

}  // namespace
}  // namespace peel
