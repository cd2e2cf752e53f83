#pragma once

#include <functional>
#include <memory>
#include <type_traits>

#include "engine/base/color.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/routine/waits.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

namespace peel {

class SequenceTimeline;
class Timeline;

enum class LoopType {
  Restart,  ///< Every loop runs from the start to the end.
  Yoyo,     ///< Every second loop runs backwards.
};

/// The loop count of an animation that never ends.
inline constexpr int Forever = -1;

/// A number, point or colour as tweens carry it. One number stands for every axis.
struct TweenedValue {
  TweenedValue(float number) : lanes(number) {}
  TweenedValue(Vec2 point) : lanes(point, 0, 0) {}
  TweenedValue(Vec4 lanes) : lanes(lanes) {}
  TweenedValue(Color color) : lanes(color.r, color.g, color.b, color.a) {}

  template <class Value>
  Value As() const {
    if constexpr (std::is_same_v<Value, float>) {
      return lanes.x;
    } else if constexpr (std::is_same_v<Value, Vec2>) {
      return {lanes.x, lanes.y};
    } else {
      return {lanes.x, lanes.y, lanes.z, lanes.w};
    }
  }

  Vec4 lanes;
};

/// What the chainable setters of a tween or sequence fill in.
struct TweenSettings {
  using SharedCallback = std::shared_ptr<const std::function<void()>>;

  Easing easing;
  Ref<Object> owner;
  float delay = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  bool reusable = false;
  Ref<Node> shownOnStart = {};
  Ref<Node> hiddenOnComplete = {};
  SharedCallback onStart = {};
  SharedCallback onUpdate = {};
  SharedCallback onComplete = {};
};

/// Null for an empty `callback`.
TweenSettings::SharedCallback ShareCallback(std::function<void()> callback);

/// A checked handle to a running tween or sequence. Dropping it leaves the animation running. Once
/// the animation has ended, was killed or lost its target or owner, every call does nothing.
class TweenHandle {
 public:
  /// A copied component must not be able to stop the original's animation.
  TweenHandle(const TweenHandle& other) {
    if (!CopyScope::IsActive()) timeline = other.timeline;
  }
  TweenHandle& operator=(const TweenHandle&) = default;

  bool IsAlive() const;
  explicit operator bool() const { return IsAlive(); }
  /// Alive, not paused and not at its end.
  bool IsPlaying() const;
  /// At its end, or no longer alive: what `co_await` waits for.
  bool IsDone() const;
  auto operator co_await() const {
    return WaitUntil([handle = *this] { return handle.IsDone(); });
  }

  void Pause() const;
  void Resume() const;
  /// Shows the start values and plays again, delay included.
  void Restart() const;
  /// Shows the start values and pauses.
  void Rewind() const;
  /// Skips to the end values and calls back. A sequence completes its tweens but leaves out the
  /// callbacks inserted between them. An endless animation plays on.
  void Complete() const;
  /// Stops where it is, without calling back.
  void Kill() const;
  /// `Complete`, then `Kill`. An endless animation is left at its start values.
  void CompleteAndKill() const;

 protected:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<Timeline> timeline) : timeline(std::move(timeline)) {}

  /// The animation, or null when it is no longer alive.
  std::shared_ptr<Timeline> Lock() const;
  TweenSettings* Settings() const;

 private:
  friend class Sequence;

  std::weak_ptr<Timeline> timeline;
};

/// The setters that tweens and sequences share; each returns the handle for the next one.
template <class Self>
class ChainableTween : public TweenHandle {
 public:
  /// Tweens default to `OutQuad`; sequences, jumps and paths to `Linear`.
  Self Ease(peel::Ease ease, float overshoot = DefaultOvershoot) const {
    return With(&TweenSettings::easing, Easing(ease, overshoot));
  }
  Self Ease(AnimationCurve curve) const {
    return With(&TweenSettings::easing, Easing(std::move(curve)));
  }
  /// Waits this long before the first loop.
  Self Delay(float seconds) const { return With(&TweenSettings::delay, seconds > 0 ? seconds : 0); }
  /// Plays `count` times, or `Forever`.
  Self Loops(int count, LoopType type = LoopType::Restart) const {
    With(&TweenSettings::loops, count);
    return With(&TweenSettings::loopType, type);
  }
  /// Runs on real time, so that it plays on while the game is paused.
  Self Unscaled(bool value = true) const { return With(&TweenSettings::unscaled, value); }
  /// Stays alive at its end, so that it can be restarted.
  Self Reusable() const { return With(&TweenSettings::reusable, true); }
  /// Also ends with `owner`: for callbacks that touch something the target may outlive.
  Self Owner(Ref<Object> owner) const { return With(&TweenSettings::owner, owner); }
  /// Waits for `Resume` or `Restart`.
  Self Paused() const {
    Pause();
    return static_cast<const Self&>(*this);
  }

  /// Activates or deactivates a node just ahead of the matching callback.
  Self ShowOnStart(AnyNode node) const { return With(&TweenSettings::shownOnStart, Ref(*node)); }
  Self HideOnComplete(AnyNode node) const {
    return With(&TweenSettings::hiddenOnComplete, Ref(*node));
  }

  /// Runs whenever play starts from the beginning: on an update, after the delay.
  Self OnStart(std::function<void()> callback) const {
    return With(&TweenSettings::onStart, ShareCallback(std::move(callback)));
  }
  /// Runs after each change of the values, the last included.
  Self OnUpdate(std::function<void()> callback) const {
    return With(&TweenSettings::onUpdate, ShareCallback(std::move(callback)));
  }
  /// Runs at the end of the last loop. Like the other two, it replaces an earlier callback.
  Self OnComplete(std::function<void()> callback) const {
    return With(&TweenSettings::onComplete, ShareCallback(std::move(callback)));
  }

 protected:
  ChainableTween() = default;
  explicit ChainableTween(std::weak_ptr<Timeline> timeline) : TweenHandle(std::move(timeline)) {}
  explicit ChainableTween(const TweenHandle& other) : TweenHandle(other) {}

 private:
  template <class Field, class Value>
  Self With(Field TweenSettings::*field, Value value) const {
    if (TweenSettings* settings = Settings()) settings->*field = std::move(value);
    return static_cast<const Self&>(*this);
  }
};

/// Moves one value to its end value over time; made by the functions of `tweens.h`. It starts on
/// the next tween update, from the value it finds then, and runs on inactive targets too.
class Tween : public ChainableTween<Tween> {
 public:
  Tween() = default;
  explicit Tween(std::weak_ptr<Timeline> timeline) : ChainableTween(std::move(timeline)) {}
  /// A sequence can be kept wherever a tween can.
  Tween(const TweenHandle& other) : ChainableTween(other) {}

  /// Starts from `value`, which is applied at once.
  Tween From(TweenedValue value) const;
  /// Takes the end value as a distance from the start.
  Tween Relative() const;
  /// Heads for a new end value from where it is now, taking its whole duration again.
  void Retarget(TweenedValue end) const;
};

/// Tweens, pauses and callbacks on one timeline; made by `MakeSequence`. A tween handed to it runs
/// on the sequence's clock from then on and is no longer found by its target. Set a tween's delay
/// and loops before handing it over.
class Sequence : public ChainableTween<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(std::weak_ptr<Timeline> timeline) : ChainableTween(std::move(timeline)) {}

  /// Plays `tween` after everything so far.
  Sequence Append(const TweenHandle& tween) const;
  /// Plays `tween` together with what was added last.
  Sequence Join(const TweenHandle& tween) const;
  Sequence Insert(float seconds, const TweenHandle& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> callback) const;
  Sequence InsertCallback(float seconds, std::function<void()> callback) const;

  /// The length of one loop so far.
  float Duration() const;

 private:
  std::shared_ptr<SequenceTimeline> LockSequence() const;
};

}  // namespace peel
