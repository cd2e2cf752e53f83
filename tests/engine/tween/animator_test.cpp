/*
 * Plays a two-clip controller on a body and its arm, and checks the pose at moments where the
 * linear curves make it easy to work out.
 */
#include "engine/tween/animator.h"

#include "support/engine_test.h"

namespace peel {
namespace {

using Animators = EngineTest;
using Channel = AnimationTrack::Channel;

std::shared_ptr<const AnimatorController> GrowThenWave() {
  return std::make_shared<AnimatorController>(AnimatorController{{
      {.name = "Idle"},
      {.name = "Grow",
       .tracks = {{"", Channel::ScaleX, AnimationCurve::Linear(0, 1, 1, 3)}},
       .trigger = "Play",
       .next = "Wave"},
      {.name = "Wave",
       .tracks = {{"arm", Channel::Rotation, AnimationCurve::Linear(0, 0, 1, 40)},
                  {"missing", Channel::MoveY, AnimationCurve::Linear(0, 0, 1, 1)}},
       .loop = true},
  }});
}

TEST_F(Animators, ATriggerPlaysItsClipAroundThePoseItFindsAndTheNextOneLoops) {
  Node& body = scene.AddChild("body");
  Node& arm = body.AddChild("arm");
  Animator& animator = body.Add<Animator>(GrowThenWave());
  RunSeconds(1);
  body.SetScale(2);
  arm.SetRotation(5);

  animator.SetTrigger("Play");
  RunSeconds(0.5);
  // Halfway from 1 to 3 the curve gives 2, which multiplies the x scale of 2 found at the trigger
  // to 4; y has no track.
  EXPECT_NEAR(Distance(body.Scale(), {4, 2}), 0, 1e-3);
  RunSeconds(2);
  EXPECT_EQ(body.Scale(), Vec2(2));
  // After 2.5 s, Grow has taken 1 s and Wave is halfway through its second pass: 5 + 20.
  EXPECT_NEAR(arm.Rotation(), 25, 1);

  animator.SetEnabled(false);
  animator.Restart();
  RunSeconds(0.5);
  EXPECT_EQ(arm.Rotation(), 5);
}

}  // namespace
}  // namespace peel
