/*
 * Runs tween shortcuts, a pulse and an arc on a simulated clock and checks where they leave a
 * node. The fixture stops game time, so whatever still moves under it runs on unscaled time. The
 * flight test sets the time scale itself, holding a window at its entry and then letting it go.
 */
#include "core/animation/curve.h"
#include "core/animation/pulsate.h"
#include "core/animation/tween_shortcuts.h"
#include "engine/base/clock.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "support/engine_test.h"

namespace peel {
namespace {

using namespace TweenShortcuts;

class Animation : public EngineTest {
 protected:
  Animation() { Clock::Get().SetTimeScale(0); }

  Node& window = scene.AddChild("window");
};

TEST_F(Animation, AScaleInShowsItsNodeAndCancelsAHideUnderWay) {
  window.SetActive(false);
  // The node stays hidden at scale 0 until the tween starts, and a caller's own OnStart must not
  // replace the step that shows it.
  ScaleIn(window, 0.2f).OnStart([] {});
  EXPECT_FALSE(window.IsActive());
  EXPECT_EQ(window.Scale(), Vec2(0));
  RunSeconds(0.1);
  EXPECT_TRUE(window.IsActive());
  EXPECT_NEAR(window.Scale().x, 1.125, 1e-3);

  ScaleOutDeactivate(window, 0.2f);
  RunSeconds(0.1);
  // Comes 0.1 s into a 0.2 s scale-out, whose closing deactivation would otherwise hide the window
  // during the second that follows.
  ScaleIn(window, 0.2f);
  RunSeconds(1);
  EXPECT_TRUE(window.IsActive());
  ScaleOutDeactivate(window, 0.2f);
  RunSeconds(0.2);
  EXPECT_FALSE(window.IsActive());
}

TEST_F(Animation, AFadeStopsOnlyItsOwnTargetsFades) {
  const Ref<Image> dimmer = window.Add<Image>();
  CanvasGroup& group = window.Add<CanvasGroup>();
  ScaleIn(window, 0.5f);
  FadeOut(dimmer, 1);
  // Takes over from the one-second fade-out: alpha drops to 0 at once and ends at 0.95.
  FadeIn(dimmer, 0.95f, 0.25f);
  EXPECT_EQ(dimmer->GetColor(), Color::White().WithAlpha(0));
  FadeOutDeactivate(group, 0.75f);
  TweenFill(dimmer, 0.5f, 0.25f).Unscaled();
  RunSeconds(1);
  EXPECT_EQ(dimmer->GetColor().a, 0.95f);
  EXPECT_EQ(dimmer->FillAmount(), 0.5f);
  EXPECT_EQ(group.Alpha(), 0);
  EXPECT_EQ(window.Scale(), Vec2(1));
  EXPECT_FALSE(window.IsActive());
}

TEST_F(Animation, FlightsCrossTheScreenInTheirDirectionOnGameTime) {
  // Flights end twice the window's size beyond the screen: for 100 by 50 that is -200 and 540 +
  // 200 = 740 sideways, -100 and 960 + 100 = 1060 vertically.
  const struct {
    TweenDirection direction;
    Vec2 entry, exit;
  } cases[] = {
      {TweenDirection::Left, {740, 300}, {-200, 300}},
      {TweenDirection::Right, {-200, 300}, {740, 300}},
      {TweenDirection::Up, {250, -100}, {250, 1060}},
      {TweenDirection::Down, {250, 1060}, {250, -100}},
  };
  const Vec2 home(250, 300);
  window.SetSize({100, 50});
  for (const auto& c : cases) {
    window.SetWorldPosition(home);
    Clock::Get().SetTimeScale(0);
    FlyIn(window, home, c.direction, 2);
    RunFrames(5);
    EXPECT_EQ(window.WorldPosition(), c.entry);
    Clock::Get().SetTimeScale(1);
    FlyOut(window, c.direction, 2);
    EXPECT_EQ(window.WorldPosition(), home);
    RunSeconds(0.5);
    EXPECT_EQ(window.WorldPosition(), c.exit);
    EXPECT_FALSE(window.IsActive());
  }
}

TEST_F(Animation, APulseSwellsShrinksAndRestsUntilItIsDisabled) {
  Pulsate& pulse = window.Add<Pulsate>();
  RunFrames();
  // One round takes 0.75 s: a peak at 0.25, back at 0.5, rest until 0.75, the next peak at 1.0.
  for (const float scale : {1.15f, 1.0f, 1.0f, 1.15f, 1.0f}) {
    RunSeconds(0.25);
    EXPECT_NEAR(window.Scale().x, scale, 0.03);
  }
  pulse.SetEnabled(false);
  // A pulse still running would be at its third peak by then, 1.75 s in.
  RunSeconds(0.5);
  EXPECT_EQ(window.Scale(), Vec2(1));
}

TEST_F(Animation, AnArcJoinsItsEndsAndBulgesToEitherSide) {
  const Curve curve{.poinCounts = 3};
  bool hasGoneUp = false, hasGoneDown = false;
  for (int i = 0; i < 20; ++i) {
    const std::vector<Vec2> arc = curve.GeneratePositions({0, 0}, {10, 0});
    // The middle point is compared with itself, which leaves the count and the two ends to check;
    // the next line bounds its place.
    EXPECT_EQ(arc, (std::vector<Vec2>{{0, 0}, arc.at(1), {10, 0}}));
    EXPECT_TRUE((Rect{{3.5, 0.5}, {5, 1}}.Contains({arc[1].x, std::abs(arc[1].y)})));
    (arc[1].y > 0 ? hasGoneUp : hasGoneDown) = true;
  }
  EXPECT_TRUE(hasGoneUp && hasGoneDown);
}

}  // namespace
}  // namespace peel
