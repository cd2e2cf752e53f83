#include "store/no_ads/bundle_window.h"

#include <limits>

#include <gtest/gtest.h>

namespace peel {
namespace {

constexpr int64_t Hour = 3600;

TEST(BundleWindow, MovesByWholePeriodsToTheWindowAroundNow) {
  const BundleWindow withCooldown{
      .duration = 48 * Hour, .cooldown = 24 * Hour, .hasCooldown = true};
  const BundleWindow plain{.duration = 48 * Hour, .cooldown = 24 * Hour, .hasCooldown = false};
  const int64_t start = 1'000'000;
  struct Case {
    BundleWindow window;
    int64_t end, now, realigned;
  };
  const Case cases[] = {
      // Ten days closed: on by whole 72 h periods, to the first end after now.
      {withCooldown, start + 72 * Hour, start + 240 * Hour, start + 288 * Hour},
      // Exactly at the end the next window begins.
      {withCooldown, start + 72 * Hour, start + 72 * Hour, start + 144 * Hour},
      // Without a cooldown the period is the sale alone.
      {plain, start + 48 * Hour, start + 100 * Hour, start + 144 * Hour},
      // A window ahead by no more than a whole one stays.
      {withCooldown, start + 72 * Hour, start, start + 72 * Hour},
      // A clock moved back: back by whole periods, still in phase.
      {withCooldown, start + 72 * Hour * 5, start, start + 72 * Hour},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.window.Realigned(c.end, c.now), c.realigned) << c.end << " at " << c.now;
  }
}

TEST(BundleWindow, OfNoLengthThereIsNone) {
  for (const int64_t duration : {int64_t{0}, -48 * Hour}) {
    const BundleWindow window{.duration = duration, .cooldown = 0, .hasCooldown = false};
    EXPECT_EQ(window.Realigned(0, 1'000'000), std::nullopt);
  }
  // A negative cooldown that cancels the sale out is no window either.
  const BundleWindow cancelled{.duration = Hour, .cooldown = -Hour, .hasCooldown = true};
  EXPECT_EQ(cancelled.Realigned(0, 1'000'000), std::nullopt);
}

TEST(BundleWindow, AnEndFromACorruptSaveNeitherLoopsNorOverflows) {
  const BundleWindow window{.duration = Hour, .cooldown = 0, .hasCooldown = false};
  constexpr int64_t Lowest = std::numeric_limits<int64_t>::min();
  constexpr int64_t Highest = std::numeric_limits<int64_t>::max();
  const int64_t now = 1'800'000'000;
  const int64_t forward = *window.Realigned(Lowest, now);
  EXPECT_GT(forward, now);
  EXPECT_LE(forward, now + Hour);
  const int64_t back = *window.Realigned(Highest, now);
  EXPECT_GT(back, now);
  EXPECT_LE(back, now + Hour);
}

}  // namespace
}  // namespace peel
