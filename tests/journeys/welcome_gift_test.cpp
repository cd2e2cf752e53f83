/*
 * Follows the welcome gift through one journey: its countdown must stand still outside a level,
 * and its power-up must be paid a single time, even across a relaunch.
 */
#include "journeys/journey.h"

namespace peel {
namespace {

class WelcomeGift : public Journey {
 protected:
  double SecondsLeft() { return std::stod(Get("welcome_gift_wait_dur").value()); }
  // The sum covers both kinds of power-up, so the test holds whichever one the gift brings.
  int PowerUps() {
    return std::stoi(Get("powerupsHint").value_or("0")) +
           std::stoi(Get("powerupsCompass").value_or("0"));
  }
};

TEST_F(WelcomeGift, CountsDownOnlyInALevelAndPaysOnce) {
  Launch();
  Do({"ready", "step 10", "tap buttonHome", "step 1", "ready"});
  const double left = SecondsLeft();
  EXPECT_NEAR(left, 1488, 2);
  // After buttonHome none of this may cost the countdown anything, which is why the comparison
  // below is exact.
  Do({"step 10", "clock 3600", "pause", "resume"});
  EXPECT_EQ(SecondsLeft(), left);

  Do({"ready", "open main 1", "ready"});
  const int before = PowerUps();
  Do({"tap buttonWelcomeGift", "step 1", "tap WelcomeGiftPopup/buttonClaim", "step 10"});
  EXPECT_EQ(PowerUps(), before + 1);
  EXPECT_FALSE(FindWidget("buttonWelcomeGift"));

  Launch();
  Do({"ready", "open main 1", "ready", "place"});
  EXPECT_EQ(PowerUps(), before + 1);
  EXPECT_FALSE(FindWidget("buttonWelcomeGift"));
}

}  // namespace
}  // namespace peel
