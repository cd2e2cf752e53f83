/*
 * Exercises timers, tappable sprites, visibility reports and haptics, mostly by counting the
 * signals they send. Time, taps and nodes come from the interface fixture, the journal of haptic
 * calls from the services one.
 */
#include "core/interaction/camera_interaction.h"
#include "core/interaction/clickable_sprite.h"
#include "core/interaction/timer.h"
#include "core/interaction/url_redirector.h"
#include "core/interaction/vibration_controller.h"
#include "core/theme/art.h"
#include "engine/physics/polygon_collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "support/services_test.h"
#include "support/ui_test.h"

namespace peel {
namespace {

using Interaction = UiTest;
using Vibration = ServicesTest;

TEST_F(Interaction, ATimerStopsOnceExactlyAtItsEnd) {
  for (const auto mode : {Timer::CountMode::CountDown, Timer::CountMode::CountUp}) {
    Timer& timer = scene.Add<Timer>(1.0f, mode);
    int stops = 0;
    timer.onStopped.Connect(&timer, [&stops] { ++stops; });
    timer.Initialize();
    // Neither call may set a timer going that was not started, nor count as a stop.
    timer.StopTick();
    timer.RestartTick();
    EXPECT_FALSE(timer.IsRunning());

    timer.StartTick();
    RunSeconds(0.5);
    timer.PauseTick();
    RunSeconds(1);
    EXPECT_NEAR(timer.CurrentTime(), 0.5f, 0.04f);
    // Starts over rather than resuming: from 0.5 the timer would have stopped within the 0.9 s
    // that follow.
    timer.RestartTick();
    RunSeconds(0.9);
    EXPECT_EQ(stops, 0);
    RunSeconds(1);
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(timer.CurrentTime(), mode == Timer::CountMode::CountUp ? 1 : 0);
  }
}

TEST_F(Interaction, ASpriteIsShieldedOnlyByTheLayersItNames) {
  scene.AddChild("camera").Add<Camera>();
  Node& node = scene.AddChild("sprite");
  node.Add<PolygonCollider>(Rect{Vec2(-1), Vec2(1)});
  ClickableSprite& sprite = node.Add<ClickableSprite>();
  int clicks = 0;
  sprite.onClick.Connect(&sprite, [&clicks] { ++clicks; });
  // Lies over the sprite, yet does not shield it until layerMask names its layer.
  const Touchable& cover = Box<Touchable>(root, Vec2(200));

  Tap(cover);
  EXPECT_EQ(clicks, 1);
  sprite.layerMask = Layer::UI();
  Tap(cover);
  EXPECT_EQ(clicks, 1);
}

TEST_F(Interaction, VisibilityIsReportedWhileEnabled) {
  scene.AddChild("camera").Add<Camera>();
  Node& node = scene.AddChild("sprite");
  node.Add<SpriteRenderer>(ui::IconSprite("star"));
  CameraInteraction& watcher = node.Add<CameraInteraction>();
  std::string seen;
  watcher.onBecameVisible.Connect(&watcher, [&seen] { seen += '+'; });
  watcher.onBecameInvisible.Connect(&watcher, [&seen] { seen += '-'; });
  for (const float x : {0.0f, 99.0f, 0.0f}) {
    node.SetLocalPosition({x, 0});
    RunFrames();
    // Disabled after the step to 99, the watcher does not report the return to 0, which leaves one
    // plus and one minus.
    watcher.SetEnabled(x == 0);
  }
  EXPECT_EQ(seen, "+-");
}

TEST_F(Vibration, FollowsThePlayersSwitch) {
  bool isOn = false;
  scene.Add<VibrationController>([&isOn] { return isOn; });
  // The switch is read at the time of the call, so this one stays silent and the next is
  // journaled.
  VibrationController::Haptic();
  isOn = true;
  VibrationController::Haptic();
  EXPECT_EQ(Journaled("haptics", "pop").size(), 1u);
}

}  // namespace
}  // namespace peel
