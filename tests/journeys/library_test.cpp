/*
 * Checks the menu's book pages and its settings, starting from a menu that is reached by leaving
 * the level when the launch opens in one. Settings are compared across a relaunch, or across a
 * save and a load, with values read beforehand.
 */
#include <fmt/core.h>

#include "journeys/journey.h"

namespace peel {
namespace {

class LibraryJourney : public Journey {
 protected:
  void LaunchIntoMenu(std::vector<std::string> options = {}) {
    Launch(std::move(options));
    if (Do("ready")["scene"].Text() == "Game") Do({"tap buttonHome", "step 1", "ready"});
    Do("step 1");
  }

  void OpenSettings() { Do({"tap buttonSettings", "step 1"}); }
  void Acknowledge(std::string_view alert) {
    Do({fmt::format("await \"{}\"", alert), "step 0.5", "tap \"Ok\"", "step 1.5", "ready"});
  }
};

TEST_F(LibraryJourney, ABookLeftAfterThreeStickersIsAloneOnTheProgressPage) {
  LaunchIntoMenu({"--config", Preset("classic")});
  const int total =
      Do({"open main 2", "step 1", "ready", "step 2", "place 3", "level"})["total"].Int();
  Do({"tap buttonHome", "step 1", "ready", "tap progressModePageTabIndicator", "step 1"});
  EXPECT_TRUE(ShowsText(fmt::format("3/{}", total)));
  // This test placed nothing in book 1, so its card must not respond here; Do would throw on the
  // refusal.
  EXPECT_FALSE(Try("tap book_main_1")["ok"].Bool());
  EXPECT_EQ(Do({"tap book_main_2", "step 1", "ready", "level"})["placed"].Int(), 3);
}

TEST_F(LibraryJourney, ThePagesFillEvenWhenLiveOpsFails) {
  Launch({"--config", Preset("classic")});
  Do({"ready", "open main 2", "step 1", "ready", "step 2", "place 3", "pause"});
  LaunchIntoMenu({"--config", Preset("classic"), "--service", "liveops=fail"});
  Do({"tap progressModePageTabIndicator", "step 30"});
  EXPECT_TRUE(Try("tap pageProgressMode/book_main_2")["ok"].Bool());
}

TEST_F(LibraryJourney, SoundAndVibrationSurviveARelaunch) {
  LaunchIntoMenu();
  const auto before = std::tuple(Get("mute"), Get("mute_sfx"), Get("vibration"));
  OpenSettings();
  Do({"tap buttonSound", "tap buttonVibration", "pause"});
  LaunchIntoMenu();
  // One tap on the sound button changes both `mute` and `mute_sfx`.
  EXPECT_NE(Get("mute"), std::get<0>(before));
  EXPECT_NE(Get("mute_sfx"), std::get<1>(before));
  EXPECT_NE(Get("vibration"), std::get<2>(before));
}

TEST_F(LibraryJourney, TheSettingsSaveLoadAndDeleteTheAccount) {
  LaunchIntoMenu();
  OpenSettings();
  Do({"tap buttonSound", "tap SettingsPopup/buttonSave"});
  Acknowledge("Save Successful");
  // Read after the save, so it is the value that the load must bring back once the next tap has
  // changed it.
  const auto muted = Get("mute_sfx");

  Do({"tap buttonSound", "tap buttonLoad"});
  Acknowledge("Load Successful");
  EXPECT_EQ(Get("mute_sfx"), muted);

  // The settings are still open after the save's alert, but have to be opened again after the
  // load's.
  OpenSettings();
  Do({"tap buttonDeleteAccount", "step 1", "tap CautionPopupWindow/buttonOk", "step 3", "ready"});
  // Deleting the account drops the saved sound setting on the device as well as the copy in the
  // remote folder.
  EXPECT_NE(Get("mute_sfx"), muted);
  EXPECT_FALSE(files.Has(folder.Path("remote/savedata")));
}

}  // namespace
}  // namespace peel
