/*
 * Plays ads through scripted commands and judges them by the journal, where a shown ad and a paid
 * video are separate entries. The tests launch the game themselves, and those about videos set how
 * the ad service behaves before starting one.
 */
#include "journeys/journey.h"

namespace peel {
namespace {

class AdJourney : public Journey {
 protected:
  int ShownAt(std::string_view placement) {
    int count = 0;
    for (const JsonReader& line : Journal("ads", "shown")) {
      count += line["data"]["placement"].Text() == placement;
    }
    return count;
  }
};

TEST_F(AdJourney, OnlyAVideoWatchedToItsEndPays) {
  Launch();
  Do({"ready", "service ads skip", "video giftbox", "step 6"});
  EXPECT_EQ(ShownAt("giftbox"), 1);
  EXPECT_TRUE(Journal("driver", "video_paid").empty());

  Do({"service ads ok", "video giftbox", "step 6"});
  EXPECT_EQ(Journal("driver", "video_paid").size(), 1u);
}

TEST_F(AdJourney, WithNoVideoLoadedThePlayerIsTold) {
  Launch({"--service", "ads=nofill"});
  Do({"ready", "video giftbox", R"(await "No ads available, please try again later.")",
      R"(tap "Ok")"});
  EXPECT_TRUE(Journal("driver", "video_paid").empty());
}

TEST_F(AdJourney, AVideoThatFailsToPlayTellsThePlayerAndPaysNothing) {
  Launch();
  Do({"ready", "service ads fail", "video giftbox",
      R"(await "No ads available, please try again later.")", R"(tap "Ok")"});
  EXPECT_TRUE(Journal("driver", "video_paid").empty());
}

TEST_F(AdJourney, ComingBackEarnsAnAdOnlyAfterALongAbsence) {
  Launch();
  // An absence of 89 shows nothing and one of 90 does, so the limit itself counts as long enough.
  Do({"ready", "pause", "step 89", "resume", "step 8"});
  EXPECT_EQ(ShownAt("interopen"), 0);
  Do({"pause", "step 90", "resume", "step 8", "ready"});
  EXPECT_EQ(ShownAt("interopen"), 1);
}

TEST_F(AdJourney, EverySecondLaunchFromTheFourthBeginsWithAnAd) {
  // The journal carries over between launches, so these are running totals: the fourth launch adds
  // one ad, the fifth none and the sixth another.
  for (const int expected : {0, 0, 0, 1, 1, 2}) {
    Launch();
    Do({"step 4", "pause"});
    EXPECT_EQ(ShownAt("interopen"), expected);
  }
}

}  // namespace
}  // namespace peel
