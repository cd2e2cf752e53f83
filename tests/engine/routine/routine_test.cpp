/*
 * Runs coroutines on a component and checks on which frame each step happens. Mark appends a name
 * and the frame count to one trace, which a test compares as a whole after RunFrames. StartRoutine
 * runs a routine at once up to its first wait, so marks can carry the current frame before any
 * further frame runs.
 */
#include "engine/base/clock.h"
#include "engine/base/dispatcher.h"
#include "support/engine_test.h"

namespace peel {
namespace {

struct Runner : Component {};

class RoutineTest : public EngineTest {
 protected:
  // Notes "name@frame" in the trace.
  void Mark(std::string_view name) { trace += fmt::format("{}@{} ", name, clock.FrameCount()); }

  Routine EveryWait() {
    Mark("begun");
    co_await NextFrame();
    Mark("frame");
    co_await WaitSeconds(0.25);
    Mark("seconds");
    co_await WaitUntil([] { return true; });
    co_await WaitWhile([this] { return clock.FrameCount() < 20; });
    Mark("condition");
    co_await EndOfFrame();
    Mark("end");
    // Stops scaled time only: the real wait still ends, while the scaled one after it cannot.
    clock.SetTimeScale(0);
    co_await WaitRealSeconds(0.5);
    Mark("real");
    co_await WaitSeconds(0.01);
    Mark("never");
  }

  Task<int> Half(int number) {
    co_await NextFrame();
    if (number % 2) throw std::runtime_error("odd");
    co_return number / 2;
  }

  Routine HalveUntilOdd(int number) {
    for (;;) Mark(std::to_string(number = co_await Half(number)));
  }

  // Takes the name by value so that it lives in the coroutine; a reference to the caller's
  // temporary would dangle after the first wait.
  Routine Tick(std::string name) {
    for (;; co_await NextFrame()) Mark(name);
  }

  Routine After(RoutineHandle other) {
    co_await other;
    Mark("released");
  }

  Routine RestartSelf() {
    co_await NextFrame();
    // The wait above lets the test store the handle first. The replacement runs at once and marks
    // "new", then this body goes on to "old" and is ended at its next wait.
    runner->RestartRoutine(handle, Tick("new"));
    Mark("old");
    co_await Tick("never");
  }

  Routine Ask() {
    Mark(co_await WaitForAnswer<std::string>([](Callback<std::string> done) {
      Dispatcher::Get().PostAfter(0.04, [done] { done("answer"); });
    }));
  }

  Clock& clock = Clock::Get();
  Ref<Runner> runner = scene.AddChild("runner").Add<Runner>();
  RoutineHandle handle;
  std::string trace;
};

TEST_F(RoutineTest, EachWaitEndsOnTheRightFrame) {
  runner->StartRoutine(EveryWait());
  RunFrames(100);
  // A frame lasts 1/60 s, so 0.25 s takes 15 frames, from 1 to 16, and 0.5 real seconds take 30,
  // from 20 to 50.
  EXPECT_EQ(trace, "begun@0 frame@1 seconds@16 condition@20 end@20 real@50 ");
}

TEST_F(RoutineTest, ANestedTaskHandsBackItsResultOrItsException) {
  handle = runner->StartRoutine(HalveUntilOdd(12));
  RunFrames(5);
  EXPECT_EQ(trace, "6@1 3@2 ");
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(TakeFaults().size(), 1u);
}

TEST_F(RoutineTest, RestartingFromInsideEndsAtTheNextWaitAndReleasesAWaiter) {
  handle = runner->StartRoutine(RestartSelf());
  runner->StartRoutine(After(handle));
  RunFrames(2);
  EXPECT_EQ(trace, "new@1 old@1 released@1 new@2 ");
  EXPECT_EQ(Routines::Get().Count(), 1);
}

TEST_F(RoutineTest, EndsOnDeactivationOrDestructionButNotOnDisabling) {
  runner->StartRoutine(Tick("a"));
  runner->SetEnabled(false);
  RunFrames();
  runner->SetActive(false);
  runner->StartRoutine(Tick("inactive"));
  runner->SetActive(true);
  runner->StartRoutine(Tick("b"));
  runner->GetNode().Destroy();
  RunFrames(3);
  EXPECT_EQ(trace, "a@0 a@1 b@1 b@2 ");
  EXPECT_EQ(Routines::Get().Count(), 0);
}

TEST_F(RoutineTest, AnAnswerResumesItsRoutineAndIsHarmlessAfterAStop) {
  runner->StartRoutine(Ask());
  // The answer posted for this stopped routine still arrives on frame 3 and must do nothing.
  runner->StartRoutine(Ask()).Stop();
  RunFrames(5);
  EXPECT_EQ(trace, "answer@3 ");
}

}  // namespace
}  // namespace peel
