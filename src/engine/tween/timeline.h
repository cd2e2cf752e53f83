#pragma once

#include <cstdint>

#include "engine/tween/tween.h"

namespace peel {

/// What a `Tween` or `Sequence` handle refers to: a stretch of time with its delay, loops and
/// callbacks. Subclasses say what one loop shows. Any callback may kill, restart or complete the
/// timeline that is calling it; the interrupted update then goes no further.
class Timeline {
 public:
  Timeline(Ref<Object> target, float duration, Ease ease);
  virtual ~Timeline() = default;

  TweenSettings settings;
  bool paused = false;
  /// Driven by a sequence instead of by the frame.
  bool nested = false;

  const Ref<Object>& Target() const { return target; }
  bool IsAlive() const;
  bool IsFinished() const { return finished; }
  bool IsPlaying() const { return IsAlive() && !paused && !finished; }
  /// Delay and loops included; an endless timeline counts one loop.
  double TotalDuration() const;

  void Advance(float seconds) { PlayTo(elapsed + seconds); }
  /// Plays on until `time`, counted from before the delay.
  void PlayTo(double time, bool skipping = false);
  /// Shows the values of a moment already played, without calling anything back.
  void ScrubTo(double time);
  /// Shows the start values and gets ready to play again.
  void Rewind();
  /// Skips to the end; nothing for an endless timeline.
  void Complete();
  /// Completes a timeline that has an end, rewinds an endless one, and kills either.
  void CompleteAndKill();
  void Kill() { killed = true; }

 protected:
  /// Tells whether a callback took control of the timeline since this was made.
  class Interruption {
   public:
    explicit Interruption(const Timeline& timeline) : timeline(timeline), run(timeline.run) {}
    bool Happened() const { return timeline.run != run || !timeline.IsAlive(); }

   private:
    const Timeline& timeline;
    std::uint64_t run;
  };

  /// Runs each time play starts, after the start callback.
  virtual void Begin() {}
  /// Plays forward to `time` within one loop.
  virtual void PlayLoop(double time, bool /*skipping*/) { ShowLoop(time); }
  /// Shows the values at `time` within one loop.
  virtual void ShowLoop(double time) = 0;
  virtual void RewindLoop() { ShowLoop(0); }

  /// Makes the play start over from this moment, without the delay.
  void ResetElapsed() { elapsed = settings.delay; }

  double duration;

 private:
  struct Moment {
    std::int64_t loop;
    double time;
    bool isEnd;
  };

  bool IsEndless() const { return settings.loops < 0; }
  bool RunsBackward(std::int64_t index) const;
  Moment MomentAt(double time) const;
  void PlayCurrentLoop(double time, bool skipping);
  void Finish();

  Ref<Object> target;
  double elapsed = 0;
  std::int64_t loop = 0;
  std::uint64_t run = 0;
  bool started = false;
  bool finished = false;
  bool killed = false;
};

}  // namespace peel
