#include "events/advent/advent_controller.h"

#include <set>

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
  SetServerDate(December(3));
  advent.SaveClaimedDate();
  SetServerDate(December(5, 23));
  EXPECT_FALSE(advent.CanOpenAdvent());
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
  std::set<int> drawn{star};
  for (int day = 0; day < star; ++day) {
    const int ornament = advent.GetRandomUnclaimedStickerIndex(false);
    EXPECT_TRUE(drawn.insert(ornament).second);
    UserData::AddClaimedAdventOrnament(ornament, day);
  }
  EXPECT_EQ(advent.GetRandomUnclaimedStickerIndex(false), star);
}

}  // namespace
}  // namespace peel
