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
  EXPECT_TRUE(
      ShowsText(std::to_string(static_cast<int>(download["progress"].Float() * 100)) + "%"));
  Try("tap book_hard_1/buttonSelect");
  EXPECT_EQ(Do({"step 0.2", "ready"})["scene"].Text(), "Menu");

  Do({"step 30", "tap book_hard_1/buttonSelect", "step 0.2", "ready"});
  EXPECT_EQ(Do("level")["mode"].Text(), "hard");
}

}  // namespace
}  // namespace peel
