#include "engine/scene/world.h"
#include "support/allocations.h"
#include "support/game_test.h"

namespace peel {
namespace {

/// Longer than the pause between two of the download controller's rounds, so that one runs.
constexpr double IdleSeconds = 12;

class IdleFrames : public GameTest {
 protected:
  /// Lets the screen settle, then counts what its idle frames allocate.
  long AllocationsWhileIdle() {
    RunSeconds(IdleSeconds);
    const AllocationCounter allocations;
    RunSeconds(IdleSeconds);
    return allocations.Count();
  }
};

TEST_F(IdleFrames, ALevelAndTheMenuAllocateNothingThroughADownloadRound) {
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
