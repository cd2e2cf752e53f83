/*
 * Moves the server date through December and checks when a gift can be opened, which ornament is
 * drawn, and how the menu banner follows its button. The controller decides from the server date,
 * the live-ops switch and the saved claims, so each test sets these up before it asks.
 */
#include "events/advent/advent_controller.h"

#include <set>

#include "core/kit/kit.h"
#include "events/advent/advent_floating_ui.h"
#include "support/events_test.h"

namespace peel {
namespace {

using AdventTest = EventsTest;

DateTime December(int day, int hour = 0) { return DateTime::FromDate(2023, 12, day, hour); }

TEST_F(AdventTest, EachDayOfTheWindowHasOneGift) {
  AdventController& advent = *AdventController::Instance();
  SetServerDate(December(5, 18));
  EXPECT_FALSE(advent.CanOpenAdvent()) << "Live-ops switches it off";
  advent.SetEnabled(true);
  EXPECT_TRUE(advent.CanOpenAdvent());

  advent.SaveClaimedDate();
  // The clock goes back two days and claims again. The saved date must stay on the 5th, or the
  // gift of that day could be opened twice.
  SetServerDate(December(3));
  advent.SaveClaimedDate();
  SetServerDate(December(5, 23));
  EXPECT_FALSE(advent.CanOpenAdvent());
  // From 23:00 to midnight is one hour, 3600 seconds.
  EXPECT_EQ(advent.GetNextClaimableSeconds(), 3600);
  SetServerDate(December(6));
  EXPECT_TRUE(advent.CanOpenAdvent());
  SetServerDate(December(25));
  EXPECT_FALSE(advent.CanOpenAdvent());

  advent.UnlockAllAdvent();
  EXPECT_TRUE(advent.IsAdventAllOrnamentsUnlocked());
  SetServerDate(December(32));
  EXPECT_FALSE(advent.IsAdventAllOrnamentsUnlocked());
}

TEST_F(AdventTest, NoOrnamentComesTwiceAndTheStarComesLast) {
  const AdventController& advent = *AdventController::Instance();
  const int star = advent.GetRandomUnclaimedStickerIndex(true);
  EXPECT_EQ(star, 49);
  // Starts with the star in the set, so drawing it early fails like any repeat. The 49 rounds use
  // up ornaments 0 to 48, and after that only the star is left to draw.
  std::set<int> drawn{star};
  for (int day = 0; day < star; ++day) {
    const int ornament = advent.GetRandomUnclaimedStickerIndex(false);
    EXPECT_TRUE(drawn.insert(ornament).second);
    UserData::AddClaimedAdventOrnament(ornament, day);
  }
  EXPECT_EQ(advent.GetRandomUnclaimedStickerIndex(false), star);
}

TEST_F(AdventTest, TheMenusBannerGoesWithItsButtonButOutlivesTheRowThatHidesIt) {
  SetServerDate(December(3, 15));
  AdventController::Instance()->SetEnabled(true);
  ui::ScreenCanvas("AdventMenu", 0,
                   {ui::Column{ui::AdventBanner("adventBannerUI"),
                               ui::Row{ui::AdventFloating("adventFloatingUI")}.Name("buttons")}})
      .Build(World::Get().ActiveScene());
  Node& canvas = *World::Get().ActiveScene().FindChild("AdventMenu");
  AdventBannerUI& banner = *canvas.FindInChildren<AdventBannerUI>();
  AdventFloatingUI& button = *canvas.FindInChildren<AdventFloatingUI>();
  banner.SetAdventFloatingUI(button);
  RunSeconds(1);
  ASSERT_TRUE(banner.IsActiveInHierarchy());

  // Another tab of the menu hides the row of floating buttons; Home shows it again.
  Node& buttons = ui::PartOf(canvas, "buttons");
  // Hiding the row makes the button inactive in the hierarchy but leaves its own active flag set.
  // The banner must tell this from the button being switched off itself, as happens at the end.
  buttons.SetActive(false);
  RunSeconds(1);
  buttons.SetActive(true);
  RunSeconds(1);
  EXPECT_TRUE(banner.IsActiveInHierarchy());

  button.GetNode().SetActive(false);
  RunFrames();
  EXPECT_FALSE(banner.IsActiveInHierarchy()) << "an advent that has ended takes both away";
}

}  // namespace
}  // namespace peel
