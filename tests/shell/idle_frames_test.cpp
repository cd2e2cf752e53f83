#include "engine/scene/world.h"
#include "platform/local/ads/local_ad_mediation.h"
#include "support/allocations.h"
#include "support/game_test.h"

namespace peel {
namespace {

/// Longer than the pause between two of the download controller's rounds, so that one runs.
constexpr double IdleSeconds = 12;

class IdleFrames : public GameTest {
 protected:
  /// Lets the screen settle, then counts what its idle frames allocate, over a minute too, so
  /// that the banner's refresh comes with its journal lines and its revenue reports.
  long AllocationsWhileIdle() {
    RunSeconds(IdleSeconds);
    const AllocationCounter allocations;
    RunSeconds(LocalAdMediation::BannerRefreshSeconds);
    return allocations.Count();
  }
};

TEST_F(IdleFrames, ALevelAndTheMenuAllocateNothingThroughADownloadRoundAndABannerRefresh) {
  Boot();
  ASSERT_EQ(World::Get().ActiveScene().Name(), "Game");
  EXPECT_EQ(AllocationsWhileIdle(), 0) << "in a level";

  World& world = World::Get();
  world.UnloadScene(world.ActiveScene().Name());
  RunFrames();
  world.LoadScene("Menu");
  EXPECT_EQ(AllocationsWhileIdle(), 0) << "in the menu";
}

}  // namespace
}  // namespace peel
