/*
 * Plays the book cards of the menu by sending commands to a running game. One journey slows a
 * download so that its percentage and its ignored taps can be watched, and then lets it finish.
 * The other looks for the board button on two cards of a first run.
 */
#include <fmt/core.h>

#include "journeys/journey.h"

namespace peel {
namespace {

using BookCards = Journey;

TEST_F(BookCards, ABookThatIsDownloadingShowsItsPercentageAndIgnoresTaps) {
  const std::vector<std::string> classic{"--config", Preset("classic")};
  Launch(classic);
  Do({"ready", "pause"});
  Launch(classic);
  Do({"ready", "tap \"Hard\"", "step 15", "download hard 1 delete", "step 0.5",
      "service bundles slow", "download hard 1 fetch", "step 1"});

  const JsonReader download = Do("download hard 1");
  ASSERT_TRUE(download["downloading"].Bool());
  // The cast drops the fraction: a progress of 0.479 must show as 47%, not 48%.
  EXPECT_TRUE(
      ShowsText(std::to_string(static_cast<int>(download["progress"].Float() * 100)) + "%"));
  // Try lets the tap be refused. What counts is the scene afterwards.
  Try("tap book_hard_1/buttonSelect");
  EXPECT_EQ(Do({"step 0.2", "ready"})["scene"].Text(), "Menu");

  Do({"step 30", "tap book_hard_1/buttonSelect", "step 0.2", "ready"});
  EXPECT_EQ(Do("level")["mode"].Text(), "hard");
}

TEST_F(BookCards, OnTheFirstRunChainOnlyAnOpenBookHasABoardButtonAndItTakesTapsBesideItsPicture) {
  Launch({"--weekly", "--no-onboarding"});
  Do({"ready", "tap buttonHome", "step 1", "ready", "step 1"});
  EXPECT_FALSE(FindWidget("book_main_2/buttonSelect/group/body/buttonLeaderboard"))
      << "the locked book has no board to show";

  // The chain shows the chosen card scaled down, and its button with it: the touch target is
  // still the full size, a little beyond the drawn button.
  const auto rect =
      FindWidget("book_main_1/buttonSelect/group/body/buttonLeaderboard").value()["rect"].Items();
  const float right = rect[0].Float() + rect[2].Float();
  // The rect holds x, y, width and height. For 10, 20, 30, 40 the press lands at 42, 40.
  const float middle = rect[1].Float() + rect[3].Float() / 2;
  Do({fmt::format("press {} {}", right + 2, middle), "release", "step 1"});
  EXPECT_TRUE(FindWidget("TournamentLevelUIController/safeArea/background"));
}

}  // namespace
}  // namespace peel
