/*
 * Plays two main levels whose pages hold something more, a comic strip and a nested book; each is
 * fetched before it is opened.
 */
#include "journeys/journey.h"

namespace peel {
namespace {

class SpecialPages : public Journey {
 protected:
  void LaunchInto(const std::string& number) {
    Launch();
    Do({"ready", "download main " + number + " fetch", "step 5", "open main " + number, "ready"});
  }
};

TEST_F(SpecialPages, AComicStripOpensAtItsCountAlsoAfterResuming) {
  LaunchInto("9");
  Do({"place 6", "step 2"});
  LaunchInto("9");
  // With the 6 placed before the relaunch, 5 more make 11 and leave one strip open; the twelfth
  // opens the second.
  EXPECT_EQ(Do({"place 5", "step 2", "level"})["strips"].Int(), 1);
  EXPECT_EQ(Do({"place", "step 2", "level"})["strips"].Int(), 2);
}

TEST_F(SpecialPages, ANestedBookOpensFromItsStickerAndHasClosedByTheWin) {
  LaunchInto("7");
  while (!Do("level")["nested"].Bool()) Do("place");
  const JsonReader end = Do({"place all", "await buttonResult", "level"});
  EXPECT_TRUE(end["finished"].Bool());
  EXPECT_FALSE(end["nested"].Bool());
}

}  // namespace
}  // namespace peel
