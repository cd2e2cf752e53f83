/*
 * Runs tweens and sequences on one node, frame by frame, and compares the node's state and a
 * written trace with values worked out by hand. A frame lasts a sixtieth of a second, so 0.1 s is
 * six frames. Callbacks made by Mark append their name and the frame number to the shared trace,
 * which thereby checks order and timing at once. Later tests cover ownership: which calls on a
 * node, a component or an owner reach a tween, and what becomes of code that waits for one.
 */
#include "engine/base/clock.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_graphics.h"
#include "engine/tween/tween_material.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace peel {
namespace {

class Tweens : public EngineTest {
 protected:
  float X() const { return node.LocalPosition().x; }
  // Linear, so that a position between the ends follows from the time alone.
  Tween MoveTo(float x, float seconds) {
    return TweenLocalMoveX(node, x, seconds).Ease(Ease::Linear);
  }
  std::function<void()> Mark(std::string name) {
    // Takes the name by copy, since the callback runs long after Mark has returned.
    return [this, name] { trace += fmt::format("{}@{} ", name, Clock::Get().FrameCount()); };
  }

  Node& node = scene.AddChild("node");
  std::string trace;
};

TEST_F(Tweens, StartsAfterItsDelayFromTheValueItFindsThenAndEndsOnTime) {
  node.SetActive(false);
  // The move begins at frame 6 from the x of 4 set during the delay. Frame 15 is 0.15 s into its
  // 0.3 s, so x is 4 + 5, and frame 24 reaches 14. The inactive node does not hold it up.
  const Tween tween =
      MoveTo(10, 0.3f).Relative().Delay(0.1f).OnStart(Mark("start")).OnComplete(Mark("end"));
  RunFrames(5);
  node.SetLocalPosition({4, 7});
  RunFrames(10);
  EXPECT_NEAR(X(), 9, 1e-3);
  RunFrames(9);
  EXPECT_EQ(node.LocalPosition(), Vec2(14, 7));
  EXPECT_EQ(trace, "start@6 end@24 ");
  EXPECT_FALSE(tween);
}

TEST_F(Tweens, OnlyUnscaledOnesPlayInAPauseAndZeroLengthStillCallsBack) {
  Clock::Get().SetTimeScale(0);
  MoveTo(10, 0.5f);
  TweenScale(node, 2, 0.5f).From(0).Unscaled();
  TweenRotation(node, 90, 0).OnComplete(Mark("instant"));
  DelayedCall(node, 0.25f, Mark("later"));
  // From takes effect at once, before a frame has run.
  EXPECT_EQ(node.Scale(), Vec2(0));
  RunSeconds(1);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(node.Scale(), Vec2(2));
  EXPECT_EQ(node.Rotation(), 90);
  // The rotation of zero length calls back on the first frame, and the delayed call counts its
  // 0.25 s in spite of the pause: 15 frames.
  EXPECT_EQ(trace, "instant@1 later@15 ");
}

TEST_F(Tweens, AYoyoComesBackAndAnEndlessOneOnlyEndsByBeingKilled) {
  MoveTo(10, 0.5f).Loops(2, LoopType::Yoyo).OnComplete(Mark("end"));
  RunSeconds(0.6);
  // A tenth of a second into the way back, x has fallen by 2 from 10.
  EXPECT_NEAR(X(), 8, 1e-3);
  RunSeconds(0.4);
  EXPECT_EQ(X(), 0);

  MoveTo(10, 0.5f).Loops(Forever).OnComplete(Mark("never"));
  engine.RunFrame(0.1);
  // An endless tween has no end to jump to, so completing leaves it playing. After 5.1 s it is 0.1
  // s into a pass, at 2.
  CompleteTweens(node);
  RunSeconds(5);
  EXPECT_NEAR(X(), 2, 1e-2);
  // Here the endless tween goes back to the 0 it started from, and its completion callback is not
  // called.
  CompleteAndKillTweens(node);
  EXPECT_EQ(X(), 0);
  EXPECT_FALSE(IsTweening(node));
  EXPECT_EQ(trace, "end@60 ");
}

TEST_F(Tweens, ANodesTweensArePausedCompletedAndKilledTogetherButNotThoseOfASequence) {
  MoveTo(10, 1).OnComplete(Mark("completed"));
  MakeSequence(node).Append(TweenScale(node, 3, 1));
  PauseTweens(node);
  RunFrames(2);
  EXPECT_EQ(X(), 0);
  CompleteTweens(node);
  // The move was still paused when completed, so the trace has it at frame 2.
  EXPECT_EQ(X(), 10);
  MoveTo(20, 1).OnComplete(Mark("killed"));
  // Killing leaves x where it is and skips the callback, unlike completing.
  KillTweens(node);
  RunSeconds(1);
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(node.Scale(), Vec2(3));
  EXPECT_EQ(trace, "completed@2 ");
}

TEST_F(Tweens, AWidgetThatPopsAgainAndAgainAllocatesOnlyForItsFirstPop) {
  int popped = 0;
  const auto pop = [&] {
    KillTweens(node);
    TweenScale(node, 1, 0.1f).From(0).OnComplete([&popped] { ++popped; });
    TweenLocalMoveY(node, 5, 0.1f).From(0);
    MakeSequence(node).AppendInterval(0.05f).AppendCallback([&popped] { ++popped; });
    RunFrames(2);
    EXPECT_TRUE(IsTweening(node));
  };
  // The first pop and its 0.2 s to finish come before the counter is made, so what it allocates is
  // not counted.
  pop();
  RunSeconds(0.2);
  const AllocationCounter allocations;
  for (int i = 0; i < 5; ++i) {
    pop();
    RunSeconds(0.2);
  }
  EXPECT_EQ(allocations.Count(), 0);
  // Six pops count twice each, once from the scale tween and once from the sequence.
  EXPECT_EQ(popped, 12);
  EXPECT_EQ(node.Scale(), Vec2(1));
  EXPECT_EQ(node.LocalPosition().y, 5);
}

TEST_F(Tweens, RetargetingTakesTheWholeDurationFromWhereItIs) {
  const Tween tween = MoveTo(10, 1);
  RunSeconds(0.5);
  // Halfway, x is 5. The new target gets a full second from there, so half a second later x is 5 +
  // 20 / 2 = 15.
  tween.Retarget(25);
  RunSeconds(0.5);
  EXPECT_NEAR(X(), 15, 1e-3);
}

TEST_F(Tweens, ASequencePlaysInOrderAndPlaysTheSameAgainWhenRestarted) {
  // The first move fills 0 to 0.1 s, the pause lasts to 0.2 s, and the second move and the joined
  // scale both start there. The scale is the longer and ends at 0.4 s, which is where the appended
  // callback goes, not at the end of the second move.
  const Sequence sequence = MakeSequence(node)
                                .Append(MoveTo(10, 0.1f).OnComplete(Mark("a")))
                                .AppendInterval(0.1f)
                                .Append(MoveTo(30, 0.1f).OnStart(Mark("b")))
                                .Join(TweenScale(node, 2, 0.2f).OnComplete(Mark("joined")))
                                .InsertCallback(0, Mark("first"))
                                .AppendCallback(Mark("last"))
                                .Reusable()
                                .Paused();
  RunFrames(10);
  sequence.Restart();
  RunFrames(15);
  // 0.25 s in, the second move is halfway from 10, where the first one left x, to 30.
  EXPECT_NEAR(X(), 20, 1e-2);
  RunFrames(75);
  EXPECT_EQ(std::exchange(trace, ""), "first@11 a@16 b@22 joined@34 last@34 ");

  // The sequence has already ended at this point, which Reusable allows for. Frame 100 has passed,
  // so the marks are those of the first run plus 90.
  sequence.Restart();
  EXPECT_EQ(X(), 0);
  RunFrames(30);
  EXPECT_EQ(X(), 30);
  EXPECT_EQ(trace, "first@101 a@106 b@112 joined@124 last@124 ");
}

TEST_F(Tweens, ALoopingSequenceCallsBackOncePerLoopAndAYoyoOneRetracesItsSteps) {
  MakeSequence(node).AppendCallback(Mark("loop")).AppendInterval(0.11f).Loops(3);
  MakeSequence(node).Append(MoveTo(10, 0.5f)).Append(MoveTo(40, 0.5f)).Loops(2, LoopType::Yoyo);
  RunSeconds(1.25);
  // The way back runs the steps in reverse: after 0.25 s it is halfway from 40 to 10, and after
  // 0.75 s halfway from 10 to 0.
  EXPECT_NEAR(X(), 25, 1e-2);
  RunSeconds(0.5);
  EXPECT_NEAR(X(), 5, 1e-2);
  // Loops start at 0, 0.11 and 0.22 s, or 0, 6.6 and 13.2 frames, and each calls back on the first
  // frame past its start.
  EXPECT_EQ(trace, "loop@1 loop@7 loop@14 ");
}

TEST_F(Tweens, CompletingASequenceEndsItsTweensAndLeavesOutItsCallbacks) {
  MakeSequence(node)
      .AppendCallback(Mark("inserted"))
      .Insert(1, MoveTo(10, 1).OnComplete(Mark("tween")))
      .OnComplete(Mark("sequence"))
      .Complete();
  EXPECT_EQ(X(), 10);
  // Completion happens inside the call, before a frame has run. The callback placed in the
  // sequence is left out, while the completion callbacks run, the inner tween's first.
  EXPECT_EQ(trace, "tween@0 sequence@0 ");
}

TEST_F(Tweens, ACallbackMayKillOrRestartItsOwnSequence) {
  const Sequence killed = MakeSequence(node);
  // The callbacks are appended after the handle is declared, because the first one captures a copy
  // of it.
  killed.AppendCallback([=] { killed.Kill(); }).AppendCallback(Mark("never"));
  const Sequence endless = MakeSequence(node).AppendInterval(0.1f).AppendCallback(Mark("again"));
  endless.OnComplete([=] { endless.Restart(); });
  RunFrames(13);
  EXPECT_EQ(trace, "again@6 again@12 ");
}

TEST_F(Tweens, AThrowingCallbackIsReportedOnceAndTheOthersPlayOn) {
  MoveTo(10, 1).OnUpdate([] { throw std::runtime_error("broken"); });
  TweenScale(node, 2, 0.1f);
  RunSeconds(0.1);
  EXPECT_EQ(TakeFaults().size(), 1u);
  EXPECT_EQ(node.Scale(), Vec2(2));
  // The failed move had 0.9 s left, yet it is gone. Had it stayed, it would have thrown again on
  // each of the six frames.
  EXPECT_EQ(TweenSystem::Get().Count(), 0);
}

TEST_F(Tweens, PunchesAndShakesStayWithinTheirStrengthAndEndAtRest) {
  node.SetLocalPosition({5, 5});
  PunchRotation(node, 10, 1, {.vibrato = 6, .elasticity = 0.5f});
  ShakePosition(node, 2, 1, {.fadeOut = false});
  float highest = 0, lowest = 0, farthest = 0;
  for (int frame = 0; frame < 60; ++frame) {
    RunFrames();
    highest = std::max(highest, node.Rotation());
    lowest = std::min(lowest, node.Rotation());
    farthest = std::max(farthest, Distance(node.LocalPosition(), {5, 5}));
  }
  EXPECT_NEAR(highest, 9.5, 0.5);  // The peak falls between two frames.
  // Of the six swings the second goes the other way, at half the strength because of the
  // elasticity and at five sixths because the swings die away: about -4.17.
  EXPECT_NEAR(lowest, -10 * 0.5 * 5 / 6, 0.2);
  EXPECT_NEAR(farthest, 2, 0.05);
  EXPECT_EQ(node.Rotation(), 0);
  EXPECT_EQ(node.LocalPosition(), Vec2(5));
}

TEST_F(Tweens, JumpsArcAndPathsKeepAnEvenPace) {
  TweenJump(node, {4, 0}, 3, 1, 1);
  RunSeconds(0.5);
  EXPECT_NEAR(Distance(node.WorldPosition(), {2, 3}), 0, 1e-3);
  RunSeconds(0.5);
  EXPECT_EQ(node.WorldPosition(), Vec2(4, 0));

  // From (4, 0) the path is 1 + 0 + 9 long, so half the time means 5 units: (5, 4). The repeated
  // point makes a stretch of no length, which must not upset the pace.
  TweenPath(node, {{5, 0}, {5, 0}, {5, 9}}, 1);
  RunSeconds(0.5);
  EXPECT_NEAR(Distance(node.WorldPosition(), {5, 4}), 0, 1e-3);
  RunSeconds(0.5);

  // The curve from (5, 9) to (9, 9) is symmetrical about x = 7, so half its length ends at the
  // middle point.
  TweenPath(node, {{7, 12}, {9, 9}}, 1, PathType::CatmullRom);
  RunSeconds(0.5);
  EXPECT_NEAR(Distance(node.WorldPosition(), {7, 12}), 0, 1e-3);
  RunSeconds(0.5);
  EXPECT_EQ(node.WorldPosition(), Vec2(9, 9));
}

TEST_F(Tweens, ACountEndsExactlyHoweverLarge) {
  constexpr int64_t Largest = std::numeric_limits<int64_t>::max();
  int64_t shown = 0;
  // The distance between the ends does not fit in an int64_t, a double cannot hold the last value
  // exactly, and OutBack runs past the end on its way. The final value must still be exact.
  TweenCount(node, -Largest, Largest, 0.1f, [&](int64_t n) { shown = n; }).Ease(Ease::OutBack);
  RunSeconds(0.1);
  EXPECT_EQ(shown, Largest);
}

TEST_F(Tweens, LooksAndMaterialsBelongToTheirComponentAndNotToItsNode) {
  SpriteRenderer& sprite = node.Add<SpriteRenderer>();
  const MaterialPtr material = Material::Make(Shader::Overlay);
  TweenColor(sprite, Color::Black(), 1).Ease(Ease::Linear);
  TweenFade(&sprite, 0, 0.25f);
  TweenMaterialFloat(sprite, material, "_Remap", 1, 0.25f);
  TweenMaterialColor(sprite, material, "_OverlayColor", Color::White(), 0.25f);
  // Must reach none of the four tweens, as they belong to the sprite although it sits on this
  // node.
  KillTweens(node);
  RunSeconds(0.25);
  KillOwnTweens(sprite);
  RunSeconds(1);
  // A quarter of the way from white to black, and unchanged a second after the sprite's tweens
  // were killed.
  EXPECT_NEAR(sprite.GetColor().r, 0.75, 1e-3);
  EXPECT_EQ(sprite.GetColor().a, 0);
  EXPECT_EQ(material->GetFloat("_Remap"), 1);
  EXPECT_EQ(material->GetColor("_OverlayColor"), Color::White());
}

// Waits for its tween in a routine and notes when the wait is over, however the tween ended.
struct Holder : Component {
  Routine Await() {
    co_await tween;
    isReleased = true;
  }

  Tween tween;
  bool isReleased = false;
};

TEST_F(Tweens, AWaiterIsReleasedWhenTheOwnerDiesAndACopyHoldsNoTween) {
  Node& owner = scene.AddChild("owner");
  Holder& holder = node.Add<Holder>();
  // The tween moves one node but belongs to another, so the holder outlives the owner and can see
  // the wait end.
  holder.tween = MoveTo(10, 1).Owner(owner);
  holder.StartRoutine(holder.Await());
  EXPECT_FALSE(node.Copy(scene).Get<Holder>().tween);
  RunFrames(6);
  EXPECT_FALSE(holder.isReleased);
  owner.DestroyNow();
  RunFrames(6);
  EXPECT_TRUE(holder.isReleased);
  // Six frames at 10 units a second, then no further movement once the owner is gone.
  EXPECT_NEAR(X(), 1, 1e-3);
}

}  // namespace
}  // namespace peel
