/*
 * Checks the loading page that covers the screen while one scene is swapped for another, along
 * with the resume cover, the busy overlay and tablet rotation. A transition brings the page up,
 * runs its action, unloads the old scene, loads the new one, reports completion and then uncovers
 * the screen. The fixture notes these steps in a shared event list, and tests wait to just before
 * and just after a step to pin its time.
 */
#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/render/gpu/texture_memory.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "shell/loading/loading_overlay_controller.h"
#include "shell/screen_orientation_controller.h"
#include "shell/tib_controller.h"
#include "support/game_test.h"

namespace peel {
namespace {

using testing::ElementsAre;

class Loading : public GameTest {
 protected:
  /// Boots into empty scenes, and notes what happens to them from then on.
  Loading() {
    Launch();
    World& world = World::Get();
    // Replaces the real scenes with empty ones. The listeners are connected once the start-up is
    // over, so its own loads do not appear in the list.
    for (const char* name : {"Game", "Menu"}) world.DefineScene(name, [](Node&) {});
    RunUntilUncovered();
    loading = LoadingController::Instance();
    world.onSceneLoaded.ConnectUnowned([this](auto& name) { events.push_back("+" + name); });
    world.onSceneUnloaded.ConnectUnowned([this](auto& name) { events.push_back("-" + name); });
    loading->onSceneTransitionComplete.Connect(Note("done"));
  }

  Callback<> Note(std::string event) {
    return Callback<>::Unowned([this, event] { events.push_back(event); });
  }

  Ref<LoadingController> loading;
  std::vector<std::string> events;
};

TEST_F(Loading, SwapsScenesOnlyUnderThePageAndOnlyOnceForADoubleTap) {
  loading->SceneTransition("Game", "Menu", true, Note("action"));
  loading->SceneTransition("Game", "Menu", true, Note("second"));
  // The swap waits until the page covers the screen, between 0.65 and 0.8 seconds, and the page is
  // gone between 1.4 and 1.6. The second request is ignored, so its action does not run.
  RunSeconds(0.65);
  EXPECT_THAT(events, testing::IsEmpty());
  RunSeconds(0.15);
  EXPECT_THAT(events, ElementsAre("action", "-Game", "+Menu", "done"));
  RunSeconds(0.6);
  EXPECT_TRUE(loading->IsLoading());
  RunSeconds(0.2);
  EXPECT_FALSE(loading->IsLoading());
}

TEST_F(Loading, LetsGoOfWhatOnlyTheSceneThatWasLeftHeld) {
  struct Holder : Component {
    std::shared_ptr<const std::string> asset;
  };
  // Watches the asset without keeping it alive, so it expires when the scene's holder and the
  // cache have both let go.
  std::weak_ptr<const std::string> leftover;
  World::Get().DefineScene("Game", [&leftover](Node& scene) {
    const auto asset = Assets::Get().Cached<std::string>(
        "leftover", [] { return std::make_shared<std::string>(); });
    scene.AddChild("holder").Add<Holder>().asset = asset;
    leftover = asset;
  });
  // Reloads the scene so that the new definition is used.
  loading->SceneTransition("Game", "Game");
  RunUntilUncovered();
  ASSERT_FALSE(leftover.expired());

  loading->SceneTransition("Game", "Menu", /*unloadAssets=*/true);
  RunUntilUncovered();
  EXPECT_TRUE(leftover.expired());
}

TEST_F(Loading, WhatTheSceneThatWasLeftDrewLeavesTheGpuEvenWhileItsAssetsAreKept) {
  const SpritePtr picture = Sprite::FromBitmap(Bitmap(64, 64, {255, 0, 0, 255}), {16});
  World::Get().DefineScene(
      "Game", [picture](Node& scene) { scene.AddChild("picture").Add<SpriteRenderer>(picture); });
  loading->SceneTransition("Game", "Game");
  RunUntilUncovered();
  // Drawing puts the texture on the GPU; without this the last check would prove nothing. The
  // test's own pointer keeps the picture alive throughout.
  Graphics::Get().Screenshot();
  ASSERT_TRUE(picture->GetTexture()->GpuCopy());

  loading->SceneTransition("Game", "Menu", /*unloadAssets=*/false);
  RunUntilUncovered();
  Graphics::Get().Screenshot();
  EXPECT_FALSE(picture->GetTexture()->GpuCopy());
}

TEST_F(Loading, TheHeapGivesBackWhatTheLoadingFreedOnceTheNextSceneIsIn) {
  int atLoad = -1;
  int atComplete = -1;
  World::Get().DefineScene("Game", [&](Node&) { atLoad = FreedMemoryReturns(); });
  loading->onSceneTransitionComplete.ConnectUnowned([&] { atComplete = FreedMemoryReturns(); });
  loading->SceneTransition("Menu", "Game");
  RunUntilUncovered();
  ASSERT_GE(atLoad, 0);
  // Memory is given back exactly once between the building of the scene and the completion event.
  EXPECT_EQ(atComplete, atLoad + 1);
}

TEST_F(Loading, AnInformationLineAndADelayKeepThePageLonger) {
  loading->SceneTransition("Game", "Game", false, nullptr, 1, LoadingController::LongWaitText);
  // A plain transition has swapped its scenes by 0.8 seconds and is gone by 1.6; this one still
  // waits at 0.85 and ends between 2.55 and 2.85.
  RunSeconds(0.85);
  EXPECT_THAT(events, testing::IsEmpty());
  RunSeconds(1.7);
  EXPECT_THAT(events, ElementsAre("-Game", "+Game", "done"));
  EXPECT_TRUE(loading->IsLoading());
  RunSeconds(0.3);
  EXPECT_FALSE(loading->IsLoading());
}

TEST_F(Loading, NeverLeavesThePlayerUnderThePageOrWithoutAScene) {
  World::Get().DefineScene("Broken", [](Node&) { throw std::runtime_error("bad data"); });
  const auto failing = Callback<>::Unowned([] { throw std::runtime_error("bad action"); });
  loading->SceneTransition("Game", "Broken", false, failing);
  EXPECT_EQ(RunUntilUncovered(), "Menu");
  // The action and the scene each report a fault, and neither stops the transition from ending in
  // Menu.
  EXPECT_EQ(TakeFaults().size(), 2u);

  // The scene asks for the next transition while it is itself being loaded, and that request must
  // not be lost.
  World::Get().DefineScene("Game", [this](Node&) { loading->SceneTransition("Game", "Menu"); });
  loading->SceneTransition("Menu", "Game");
  EXPECT_EQ(RunUntilUncovered(), "Menu");
  EXPECT_EQ(World::Get().SceneCount(), 2);
}

TEST_F(Loading, TheResumeCoverRunsItsFullTimeAndThenWaitsToBeTold) {
  const auto& cover = TibController::Instance()->onShouldShowInterOpenPreloader;
  cover.Raise(true);
  RunSeconds(0.5);
  cover.Raise(false);
  // Dismissed after 0.5 seconds, the cover still shows at 2.5 and is gone at 3, so it has a least
  // duration.
  RunSeconds(2);
  EXPECT_TRUE(loading->IsLoading());
  RunSeconds(0.5);
  EXPECT_FALSE(loading->IsLoading());

  cover.Raise(true);
  RunSeconds(10);
  EXPECT_TRUE(loading->IsLoading());
  cover.Raise(false);
  RunSeconds(1);
  EXPECT_FALSE(loading->IsLoading());
}

TEST_F(Loading, TheBusyOverlayStaysForASecondAndUntilItIsHidden) {
  LoadingOverlayController& overlay = *LoadingOverlayController::Instance();
  overlay.Show();
  RunSeconds(0.2);
  overlay.Hide();
  // Hidden after 0.2 seconds, the overlay still shows at 0.9 and is gone at 1.1. Once that second
  // has passed, Hide acts at once, without another frame.
  RunSeconds(0.7);
  EXPECT_TRUE(overlay.IsShowing());
  RunSeconds(0.2);
  EXPECT_FALSE(overlay.IsShowing());

  overlay.Show();
  RunSeconds(3);
  EXPECT_TRUE(overlay.IsShowing());
  overlay.Hide();
  EXPECT_FALSE(overlay.IsShowing());
}

TEST_F(Loading, OnlyATabletTurnsAndNotWhileThePageCoversIt) {
  Screen& screen = Screen::Get();
  EXPECT_FALSE(ScreenOrientationController::IsTablet());
  EXPECT_FALSE(screen.AllowedRotations().landscape);

  screen.Resize(615, 1000);
  ScreenOrientationController::InitializeOrientation(false);
  EXPECT_TRUE(ScreenOrientationController::IsTablet());
  loading->SceneTransition("Game", "Game");
  // The request itself locks rotation, before a frame has run.
  EXPECT_FALSE(screen.AllowedRotations().landscape);
  RunUntilUncovered();
  EXPECT_TRUE(screen.AllowedRotations().landscape);

  // Drops the entries of the transition above, so the list shows that three frames report one
  // turn.
  events.clear();
  ScreenOrientationController::Instance()->onScreenOrientationChanged.Connect(Note("turned"));
  screen.Resize(1000, 615);
  RunFrames(3);
  EXPECT_THAT(events, ElementsAre("turned"));
}

}  // namespace
}  // namespace peel
