/*
 * Drives the game by text commands to check the driver itself: which commands it refuses and with
 * what error, when a widget takes a tap, and what it lists, journals and draws. Try hands back a
 * refusal to be read, while Do serves the commands expected to succeed. Each test launches its own
 * game, and its later steps build on the state the earlier ones left.
 */
#include <gmock/gmock.h>

#include "engine/assets/bitmap.h"
#include "journeys/journey.h"

namespace peel {
namespace {

using testing::HasSubstr;
using TheDriver = Journey;

TEST_F(TheDriver, AnswersABadCommandWithAnErrorAndGoesOn) {
  Launch();
  // All of these go to one running game, so the steps after the loop also show that it outlived
  // them.
  const std::pair<const char*, const char*> cases[] = {
      {"dance", "no command dance"},
      {"step", "missing"},
      {"step soon", "Expected a number"},
      {"step nan", "Expected a number"},
      {"tap buttonThatIsNot", "Nothing shows"},
      {"service weather fail", "weather"},
      {"service disk kill:0", "modes of disk"},
  };
  for (const auto& [command, error] : cases) {
    EXPECT_THAT(Try(command)["error"].Text(), HasSubstr(error)) << command;
  }
  // Half a second at 60 frames a second makes 30. The next count is 0, so those 30 are not carried
  // over, and stepping while paused adds none.
  EXPECT_EQ(Do({"step 0.5", "stats"})["frames"].Int(), 30);
  EXPECT_EQ(Do({"pause", "step 100", "stats"})["frames"].Int(), 0);
}

TEST_F(TheDriver, AwaitsATargetUntilATapOnItWouldBeTakenAndSaysWhenATapIsNot) {
  Launch();
  // The first level switches its power-ups off.
  Do("ready");
  EXPECT_THAT(Try("tap buttonHint")["error"].Text(), HasSubstr("takes no input"));
  // The result's button slides in from under the banner.
  Do({"place all", "await buttonResult", "tap buttonResult", "await buttonCard"});

  // The secret gift's popup switches its button on only once it has popped in.
  Do({"open main 14", "ready", "place 3", "step 1"});
  const std::optional<JsonReader> box = FindWidget("secretGiftBox");
  ASSERT_TRUE(box);
  EXPECT_TRUE((*box)["tappable"].Bool());
  EXPECT_EQ((*box)["rect"].Items().size(), 4u);
  Do("tap secretGiftBox");
  // More than 0 seconds means the button was not ready at once, so await really had to wait.
  EXPECT_GT(Do("await buttonClaim")["seconds"].Double(), 0);
  Do({"tap buttonClaim", "step 8"});
  const std::vector<JsonReader> videos = Journal("ads", "rewarded");
  ASSERT_FALSE(videos.empty());
  EXPECT_EQ(videos.back()["data"]["placement"].Text(), "giftbox");
  EXPECT_FALSE(FindWidget("secretGiftBox"));
  // A widget that is gone gets a different error from one that shows but takes no input, as
  // buttonHint did above.
  EXPECT_THAT(Try("tap secretGiftBox")["error"].Text(), HasSubstr("Nothing shows"));
}

TEST_F(TheDriver, ListsTheMarksAndTheStripsProgressOnThePage) {
  Launch();
  Do({"ready", "open main 9", "ready", "step 2"});
  const std::optional<JsonReader> progress = FindWidget("town/progress");
  ASSERT_TRUE(progress);
  EXPECT_EQ((*progress)["text"].Text(), "0/12");
  EXPECT_FALSE((*progress)["tappable"].Bool());
  Do("await \"0/27\"");

  EXPECT_FALSE(FindWidget("incorrectMark"));
  Do({"misplace", "step 0.3"});
  EXPECT_TRUE(FindWidget("incorrectMark"));
}

TEST_F(TheDriver, JournalsWhereEachPurchaseWasMade) {
  Launch();
  // The same kind of purchase is made by two routes, a card in the shop and the buy command, and
  // each must journal its own location.
  Do({"ready", "tap keyButton", "await gemPack1/buttonBuy", "tap gemPack1/buttonBuy",
      "await buttonBuy", "tap buttonBuy", "step 1", "tap \"Ok\"", "buy keys.small", "tap buttonBuy",
      "step 1"});
  const std::vector<JsonReader> purchases = Journal("driver", "purchase");
  ASSERT_EQ(purchases.size(), 2u);
  EXPECT_EQ(purchases[0]["data"]["location"].Text(), "shop_gems_small");
  EXPECT_EQ(purchases[1]["data"]["location"].Text(), "menu_shop");
  EXPECT_EQ(purchases[1]["data"]["product"].Text(), "com.peelpage.game.keys.small");
}

TEST_F(TheDriver, DrawsAPictureOfTheChosenSizeWithNoDisplay) {
  Launch({"--size", "320x200"});
  Do({"step 0.1", "shot " + folder.Path("shot.png")});
  const Bitmap picture = Bitmap::Decode(files.Read(folder.Path("shot.png")));
  EXPECT_EQ(picture.Width(), 320);
  EXPECT_EQ(picture.Height(), 200);
}

TEST_F(TheDriver, RefusesToLaunchOnABadConfigurationFile) {
  Launch({"--config", ConfigFile("{oops")});
  EXPECT_NE(Reap(), 0);
  EXPECT_THAT(GameLog(), HasSubstr("patch-1.json"));
  // The launch has to stop before any save is written, besides naming the bad file in its log.
  EXPECT_FALSE(files.Has(DevicePath("save.dat")));
}

}  // namespace
}  // namespace peel
