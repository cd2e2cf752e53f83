/*
 * Wins classic and daily levels and claims free prizes, then checks the screens, the journal of
 * ads and gallery saves, and the saved counts. Setting linearFtue to 0 brings the classic result
 * screen; a daily level without it goes through the linear one. Balances are compared with a
 * reading taken before the reward, so they don't depend on what a new player starts with. Videos,
 * ads and countdowns move on with the stepped time, so the step lengths are part of each check.
 */
#include <gmock/gmock.h>

#include "engine/assets/bitmap.h"
#include "journeys/journey.h"

namespace peel {
namespace {

class ResultJourney : public Journey {
 protected:
  // Looks through all the journal's shown ads, so it tells that a placement came up at some point,
  // not when or how often.
  bool HasShownAd(std::string_view placement) {
    return std::ranges::any_of(Journal("ads", "shown"), [placement](const JsonReader& line) {
      return line["data"]["placement"].Text() == placement;
    });
  }
};

class ClassicResult : public ResultJourney {
 protected:
  void Win() {
    Do({"ready", "open main 3", "ready", "place all", "await buttonResult", "step 2",
        "tap buttonResult", "step 6"});
  }
  void LaunchAndWin(std::vector<std::string> options = {}) {
    // Added after the caller's options, so callers pass only what differs, such as a gallery
    // service.
    options.insert(options.end(), {"--var", "linearFtue=0"});
    Launch(std::move(options));
    Win();
  }
  // The bonus may pay either kind, so the test compares the sum. A count that was not saved yet is
  // taken as 0.
  int PowerUps() {
    return std::stoi(Get("powerupsHint").value_or("0")) +
           std::stoi(Get("powerupsCompass").value_or("0"));
  }
  Bitmap SavedPicture() {
    // Needs a save in the journal already, since at(0) throws on an empty list. The name has to
    // end in the book's title, ten digits or hyphens, then eight more.
    const std::string file = Journal("gallery", "save").at(0)["data"]["file"].Text();
    EXPECT_THAT(file, testing::ContainsRegex("/Sunny Kitchen_[-0-9]{10}_[-0-9]{8}\\.png$"));
    return Bitmap::Decode(files.Read(file));
  }
};

TEST_F(ClassicResult, AFirstWinShowsItsPhotosAndTheBonusPaysAPowerUp) {
  LaunchAndWin();
  EXPECT_TRUE(ShowsText("You got 2 collectible photos"));
  const int before = PowerUps();
  Do({"tap buttonBonusReward", "step 5", "tap okButton", "step 1"});
  EXPECT_EQ(PowerUps(), before + 1);
  EXPECT_FALSE(FindWidget("buttonBonusReward"));
  EXPECT_EQ(Do({"tap buttonMenu", "step 1", "ready"})["scene"].Text(), "Menu");
}

TEST_F(ClassicResult, TheDownloadNeedsPermissionAndSavesThePageAlone) {
  LaunchAndWin({"--service", "gallery=denied"});
  Do({"tap buttonDownload", "step 1"});
  EXPECT_TRUE(ShowsText("Oops"));
  // The five seconds after the refusal give an ad time to show, so its absence below means
  // something.
  Do({"tap \"No, thanks\"", "step 5"});
  EXPECT_TRUE(Journal("gallery", "save").empty());
  EXPECT_FALSE(HasShownAd("download_image_rv"));

  Do({"service gallery ok", "tap buttonDownload", "step 6"});
  EXPECT_TRUE(HasShownAd("download_image_rv"));
  EXPECT_TRUE(ShowsText("Saved to Gallery"));
  // The result's overlay is dark, and the kitchen's wall is not.
  const Bitmap picture = SavedPicture();
  EXPECT_GT(picture.At(20, 20).r, 150);
}

TEST_F(ClassicResult, AFailingGalleryIsReported) {
  LaunchAndWin({"--service", "gallery=fail"});
  Do({"tap buttonDownload", "step 6"});
  EXPECT_TRUE(ShowsText("Save Failed"));
  EXPECT_TRUE(FindWidget("buttonMenu"));
}

class DailyResult : public ResultJourney {
 protected:
  int Keys() { return std::stoi(Get("currency_key").value()); }
  /// Answers the keys that the player had before.
  int LaunchAndWin(std::vector<std::string> options = {}) {
    Launch(std::move(options));
    Do({"ready", "open daily 2", "ready"});
    // Read before the stickers are placed, as the win itself pays keys.
    const int keys = Keys();
    Do("place all");
    return keys;
  }
  void OpenLinearResult() { Do({"await buttonResult", "step 1", "tap buttonResult", "step 2"}); }
  /// Long enough for an interstitial to be due.
  void WaitAndLeave() {
    EXPECT_EQ(Do({"step 300", "tap buttonNext", "step 8", "ready"})["scene"].Text(), "Menu");
  }
};

TEST_F(DailyResult, TheBonusJoinsTheRowAndSparesTheInterstitial) {
  const int before = LaunchAndWin();
  OpenLinearResult();
  EXPECT_TRUE(ShowsText("x10"));
  Do({"tap buttonBonus", "step 6", "tap okButton", "step 1"});
  EXPECT_TRUE(ShowsText("x12"));
  // The row's 10 grows to 12 with the bonus, and 12 is all that is paid, not 10 and 12.
  EXPECT_EQ(Keys(), before + 12);
  WaitAndLeave();
  EXPECT_FALSE(HasShownAd("result"));
}

TEST_F(DailyResult, WithoutAVideoTheWayOutHasAnInterstitial) {
  LaunchAndWin();
  OpenLinearResult();
  WaitAndLeave();
  EXPECT_TRUE(HasShownAd("result"));
}

TEST_F(DailyResult, TheClassicScreenOpensByItselfAndItsSpecialBonusSurvivesAKill) {
  const std::vector<std::string> options{"--config", Preset("premium"), "--var", "linearFtue=0"};
  const int before = LaunchAndWin(options);
  Do({"await buttonMenu", "step 1", "tap \"Double Rewards\"", "step 6"});
  EXPECT_TRUE(HasShownAd("daily_mode_multiplier"));
  EXPECT_TRUE(ShowsText("x20"));
  // Launched again without leaving the result, so the doubled 20 keys must be in the save by now.
  Launch(options);
  Do("ready");
  EXPECT_EQ(Keys(), before + 20);
}

class FreePrizeJourney : public Journey {
 protected:
  void LaunchWithStars(int stars) {
    Launch({"--config", ConfigFile(R"({"app": {"developerTools": true}})")});
    Do("ready");
    // Each key press counts for 50 stars, so 100 takes two presses and 0 none. The key relies on
    // the developerTools setting above.
    for (int given = 0; given < stars; given += 50) Do("key Backspace");
    Do({"step 1", "tap buttonFreePrizeV2", "step 1"});
  }
  void ClaimAndCollect() {
    Do({"tap popUpClaimButton", "step 1", "press 270 400", "release", "step 3", "tap okButton",
        "step 1"});
  }
};

TEST_F(FreePrizeJourney, AHundredStarsPayOnceAndTheCountdownRunsWhileAway) {
  LaunchWithStars(100);
  const int keys = std::stoi(Get("currency_key").value());
  ClaimAndCollect();
  EXPECT_FALSE(FindWidget("popUpClaimButton"));
  Do({"pause", "clock device 82770", "resume", "step 1", "pause"});
  // The saved time counts seconds from year 1; the subtraction brings it to the Unix seconds that
  // --now takes.
  const int64_t quitAt = std::stoll(Get("freeprize_timestamp").value()) - 62'135'596'800;
  const int left = std::stoi(Get("freeprize_countdown").value());

  // A thousand seconds after the last hour began.
  Launch({"--now", std::to_string(quitAt + left - 2600)});
  Do({"ready", "key Backspace", "tap buttonFreePrize", "step 1"});
  EXPECT_THAT(FindWidget("countdown/label").value()["text"].Text(), testing::StartsWith("00:43:"));
  EXPECT_FALSE(FindWidget("popUpClaimButton"));
  EXPECT_EQ(Get("currency_key"), std::to_string(keys + 5));
  EXPECT_EQ(Get("stars_counter"), "100");
}

TEST_F(FreePrizeJourney, TheRadioWaitsForTheLevelAndDoublesStarsUntilItEnds) {
  LaunchWithStars(0);
  Do({"tap popupStarMultiplierButton", "step 45", "tap FreePrizePopup/buttonClose", "step 1",
      "place", "step 2"});
  // The 45 seconds spent in the popup did not use the radio up: one sticker gives 2 stars. After
  // 45 more in the level it has ended, and the next gives 1, making 3.
  EXPECT_EQ(Get("stars_counter"), "2");
  Do({"step 45", "place", "step 2"});
  EXPECT_EQ(Get("stars_counter"), "3");
}

TEST_F(FreePrizeJourney, APackClaimedButNotOpenedSurvivesAKill) {
  LaunchWithStars(500);
  ClaimAndCollect();
  ClaimAndCollect();
  // Stops after the claim, without the press and the okButton that ClaimAndCollect goes on to, so
  // the pack is still owed at the launch below.
  Do({"tap popUpClaimButton", "step 1"});
  const std::optional<std::string> cards = Get("card_collection_info");

  Launch();
  Do({"ready", "await buttonCard"});
  Launch();
  EXPECT_NE(Get("card_collection_info"), cards);
  EXPECT_EQ(Get("freeprize_owed_packs"), "");
}

}  // namespace
}  // namespace peel
