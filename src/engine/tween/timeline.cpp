#include "engine/tween/timeline.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace peel {
namespace {

// Durations are floats, so sums of them land a hair to either side of the moment that was meant.
constexpr double TimeTolerance = 1e-5;
// After a long frame, older loops are passed over in silence. Two keep a yoyo's direction in step.
constexpr std::int64_t MaxLoopsPerUpdate = 2;

void Call(const TweenSettings::SharedCallback& callback) {
  // The copy keeps the function alive should it replace itself.
  if (const auto held = callback) (*held)();
}

}  // namespace

Timeline::Timeline(Ref<Object> target, float duration, Ease ease)
    : settings{.easing = Easing(ease), .owner = target},
      duration(duration > TimeTolerance ? duration : 0),
      target(target) {}

bool Timeline::IsAlive() const { return !killed && target && settings.owner; }

double Timeline::TotalDuration() const {
  return settings.delay + duration * std::max(settings.loops, 1);
}

bool Timeline::RunsBackward(std::int64_t index) const {
  return settings.loopType == LoopType::Yoyo && index % 2 == 1;
}

Timeline::Moment Timeline::MomentAt(double time) const {
  if (!IsEndless() && time + TimeTolerance >= TotalDuration()) {
    return {std::max(settings.loops, 1) - 1, duration, true};
  }
  if (duration == 0) return {0, 0, false};
  const double played = std::max(time - settings.delay, 0.0);
  const double loops = std::floor(played / duration);
  return {static_cast<std::int64_t>(loops), played - loops * duration, false};
}

void Timeline::PlayTo(double time, bool skipping) {
  if (finished || !IsAlive()) return;
  elapsed = time;
  if (time + TimeTolerance < settings.delay) return;

  const Interruption interruption(*this);
  if (!started) {
    started = true;
    if (settings.shownOnStart) settings.shownOnStart->SetActive(true);
    if (IsAlive()) Call(settings.onStart);
    if (interruption.Happened()) return;
    Begin();
  }
  const Moment now = MomentAt(time);
  for (loop = std::max(loop, now.loop - MaxLoopsPerUpdate); loop < now.loop;) {
    PlayCurrentLoop(duration, skipping);
    if (interruption.Happened()) return;
    if (!RunsBackward(++loop)) RewindLoop();
    if (interruption.Happened()) return;
  }
  PlayCurrentLoop(now.time, skipping);
  if (interruption.Happened()) return;
  Call(settings.onUpdate);
  if (now.isEnd && !interruption.Happened()) Finish();
}

void Timeline::PlayCurrentLoop(double time, bool skipping) {
  if (RunsBackward(loop)) {
    ShowLoop(duration - time);
  } else {
    PlayLoop(time, skipping);
  }
}

void Timeline::Finish() {
  finished = true;
  const Interruption interruption(*this);
  // Hiding may well kill this tween (from a disable step); it has completed all the same.
  if (settings.hiddenOnComplete) settings.hiddenOnComplete->SetActive(false);
  if (target && settings.owner) Call(settings.onComplete);
  if (!settings.reusable && !nested && !interruption.Happened()) Kill();
}

void Timeline::ScrubTo(double time) {
  if (!started || !IsAlive()) return;
  const Moment then = MomentAt(time);
  ShowLoop(RunsBackward(then.loop) ? duration - then.time : then.time);
}

void Timeline::Rewind() {
  ++run;
  const bool hadStarted = std::exchange(started, false);
  elapsed = 0;
  loop = 0;
  finished = false;
  if (hadStarted && IsAlive()) RewindLoop();
}

void Timeline::Complete() {
  if (finished || IsEndless()) return;
  ++run;
  PlayTo(TotalDuration(), /*skipping=*/true);
}

void Timeline::CompleteAndKill() {
  if (IsEndless()) {
    Rewind();
  } else {
    Complete();
  }
  Kill();
}

}  // namespace peel
