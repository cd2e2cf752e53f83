/*
 * Keeps a routine, tweens, a sequence, signal listeners and delayed callbacks running on one
 * component, and destroys its node from inside one of them. Each kind of work reports to Visit,
 * which counts calls that come after death and destroys the node at the chosen place. The test
 * repeats this for every place and then expects no call and no leftover work.
 */
#include "engine/base/dispatcher.h"
#include "engine/base/signal.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/tweens.h"
#include "support/engine_test.h"

namespace peel {
namespace {

enum class Place { Routine, Tween, Sequence, Signal, Callback };

/// Keeps one of everything running, and destroys its node from inside one of them.
class Busy : public Component {
 public:
  Busy(Place fatalPlace, Signal<>& tick, int& callsAfterDeath)
      : fatalPlace(fatalPlace), tick(tick), callsAfterDeath(callsAfterDeath) {}

 private:
  void OnWake() override {
    // Connected twice so that, when the first listener destroys the node, a second one is still
    // due in the same Raise. The paired sequence callbacks and the two delays of 0.1 do the same
    // for their kinds.
    tick.Connect(this, [this] { Visit(Place::Signal); });
    tick.Connect(this, [this] { Visit(Place::Signal); });
    TweenScale(this, 2, 1).OnUpdate([this] { Visit(Place::Tween); }).Loops(Forever);
    MakeSequence(this)
        .AppendCallback([this] { Visit(Place::Sequence); })
        .AppendCallback([this] { Visit(Place::Sequence); })
        .Append(TweenRotation(this, 90, 0.01f).OnComplete([this] { Visit(Place::Sequence); }))
        .Loops(Forever);
    for (const double delay : {0.1, 0.1, 0.5}) {
      Dispatcher::Get().PostAfter(delay, Callback<>(this, [this] { Visit(Place::Callback); }));
    }
    StartRoutine(Loop());
  }

  Routine Loop() {
    for (;;) {
      co_await TweenLocalMoveX(this, 1, 0.05f).Relative();
      Visit(Place::Routine);
      co_await NextFrame();
    }
  }

  // Once the memory is freed as well, the sanitizers catch a call.
  void Visit(Place place) {
    if (!Id().IsAlive()) ++callsAfterDeath;
    // Must stay the last statement, because the component is gone once this returns.
    if (place == fatalPlace) GetNode().DestroyNow();
  }

  Place fatalPlace;
  Signal<>& tick;
  int& callsAfterDeath;
};

using Destruction = EngineTest;

TEST_F(Destruction, AnObjectDestroyedInTheMiddleOfItsOwnWorkLeavesNothingRunning) {
  for (const Place place :
       {Place::Routine, Place::Tween, Place::Sequence, Place::Signal, Place::Callback}) {
    SCOPED_TRACE(static_cast<int>(place));
    Signal<> tick;
    int callsAfterDeath = 0;
    const Ref<Busy> busy = scene.AddChild("busy").Add<Busy>(place, tick, callsAfterDeath);
    // Sixty frames make one second, which passes the longest delay of 0.5 s.
    for (int frame = 0; frame < 60; ++frame) {
      RunFrames();
      tick.Raise();
    }
    EXPECT_FALSE(busy);
    EXPECT_EQ(callsAfterDeath, 0);
    EXPECT_EQ(TweenSystem::Get().Count(), 0);
    EXPECT_EQ(Routines::Get().Count(), 0);
    EXPECT_FALSE(tick.HasListeners());
  }
}

}  // namespace
}  // namespace peel
