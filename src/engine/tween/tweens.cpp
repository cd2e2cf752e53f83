/*
 * Turns a node or an owner, together with an end value, into a running timeline. The node
 * functions pair a getter with a setter as a `TweenProperty`, which `AxisOf` can narrow to one
 * axis; `StartTween` then wraps it in a `ValueTimeline`, registers that with the shared
 * `TweenSystem` and returns a handle on which settings are chained. Value tweens take the same
 * path, with a stored value in place of a node's property. The functions that kill, complete,
 * pause or query look timelines up again in that system by their target.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/recycled.h"
#include "engine/tween/sequence_timeline.h"
#include "engine/tween/tween_system.h"
#include "engine/tween/value_timeline.h"

namespace peel {
namespace {

// These index the lanes of a tweened value; a negative lane stands for the whole value.
constexpr int AxisX = 0;
constexpr int AxisY = 1;

// Lambdas rather than member pointers keep each property's functions small enough to be stored
// without an allocation.
TweenProperty ScaleOf(Node& node) {
  return PropertyOf(
      node, [](const Node& target) { return target.Scale(); },
      [](Node& target, Vec2 scale) { target.SetScale(scale); });
}
TweenProperty PositionOf(Node& node) {
  return PropertyOf(
      node, [](const Node& target) { return target.WorldPosition(); },
      [](Node& target, Vec2 position) { target.SetWorldPosition(position); });
}
TweenProperty LocalPositionOf(Node& node) {
  return PropertyOf(
      node, [](const Node& target) { return target.LocalPosition(); },
      [](Node& target, Vec2 position) { target.SetLocalPosition(position); });
}
TweenProperty AnchoredPositionOf(Node& node) {
  return PropertyOf(
      node, [](const Node& target) { return target.AnchoredPosition(); },
      [](Node& target, Vec2 position) { target.SetAnchoredPosition(position); });
}
TweenProperty RotationOf(Node& node) {
  return PropertyOf(
      node, [](const Node& target) { return target.Rotation(); },
      [](Node& target, float degrees) { target.SetRotation(degrees); });
}

template <class Value>
Tween StartValueTween(Ref<Object> owner, Value from, Value to, float seconds,
                      std::function<void(Value)> apply) {
  // No object holds this value, so the getter and the setter share a stored one. The timeline
  // reads `from` out of it when it begins, and a later retarget starts from the last value shown.
  auto current = std::make_shared<TweenedValue>(from);
  const auto set = [current, apply = std::move(apply)](TweenedValue value) {
    *current = value;
    // Called after the value is stored, so a callback that retargets this tween starts from the
    // value it was just given. From 2 to 6 with linear easing, the halfway point stores 4 and then
    // passes 4 on.
    apply(value.As<Value>());
  };
  return StartTween({owner, [current] { return *current; }, set}, to, seconds);
}

// Wraps each timeline of `target` in a temporary `Tween`, which lets one helper apply any of the
// handle's member functions.
template <class Action>
void ForEachTween(Ref<Object> target, Action action) {
  TweenSystem::Get().ForEachOf(
      target, [&action](const std::shared_ptr<Timeline>& timeline) { action(Tween(timeline)); });
}

}  // namespace

// Changes a copy, so the caller's property keeps its lane. With lane 1 the timeline animates y
// alone, and x stays free for another tween.
TweenProperty AxisOf(TweenProperty property, int axis) {
  property.lane = axis;
  return property;
}

// The start value is not read here but when the timeline begins, so a change made to the property
// in between still counts. `end` is a destination, or an offset from the start once the tween is
// made relative.
Tween StartTween(TweenProperty property, TweenedValue end, float seconds, TweenShape shape) {
  const auto timeline =
      MakeRecycled<ValueTimeline>(std::move(property), end.lanes, seconds, std::move(shape));
  TweenSystem::Get().Add(timeline);
  return Tween(timeline);
}

Tween TweenScale(AnyNode node, TweenedValue scale, float seconds) {
  return StartTween(ScaleOf(*node), scale, seconds);
}

Tween TweenScaleX(AnyNode node, float x, float seconds) {
  return StartTween(AxisOf(ScaleOf(*node), AxisX), x, seconds);
}

Tween TweenScaleY(AnyNode node, float y, float seconds) {
  return StartTween(AxisOf(ScaleOf(*node), AxisY), y, seconds);
}

Tween TweenMove(AnyNode node, Vec2 position, float seconds) {
  return StartTween(PositionOf(*node), position, seconds);
}

Tween TweenMoveX(AnyNode node, float x, float seconds) {
  return StartTween(AxisOf(PositionOf(*node), AxisX), x, seconds);
}

Tween TweenMoveY(AnyNode node, float y, float seconds) {
  return StartTween(AxisOf(PositionOf(*node), AxisY), y, seconds);
}

Tween TweenLocalMove(AnyNode node, Vec2 position, float seconds) {
  return StartTween(LocalPositionOf(*node), position, seconds);
}

Tween TweenLocalMoveX(AnyNode node, float x, float seconds) {
  return StartTween(AxisOf(LocalPositionOf(*node), AxisX), x, seconds);
}

Tween TweenLocalMoveY(AnyNode node, float y, float seconds) {
  return StartTween(AxisOf(LocalPositionOf(*node), AxisY), y, seconds);
}

Tween TweenAnchoredMove(AnyNode node, Vec2 position, float seconds) {
  return StartTween(AnchoredPositionOf(*node), position, seconds);
}

Tween TweenAnchoredMoveX(AnyNode node, float x, float seconds) {
  return StartTween(AxisOf(AnchoredPositionOf(*node), AxisX), x, seconds);
}

Tween TweenAnchoredMoveY(AnyNode node, float y, float seconds) {
  return StartTween(AxisOf(AnchoredPositionOf(*node), AxisY), y, seconds);
}

Tween TweenSizeDelta(AnyNode node, Vec2 sizeDelta, float seconds) {
  return StartTween(PropertyOf(*node, &Node::SizeDelta, &Node::SetSizeDelta), sizeDelta, seconds);
}

Tween TweenTilt(AnyNode node, Vec2 degrees, float seconds) {
  return StartTween(PropertyOf(*node, &Node::Tilt, &Node::SetTilt), degrees, seconds);
}

Tween TweenRotation(AnyNode node, float degrees, float seconds) {
  return StartTween(RotationOf(*node), degrees, seconds);
}

// A `ValueTimeline` starts out with `Ease::OutQuad` and hands its easing to the shape. Setting
// linear here keeps the hops from being given a curve that slows towards the end.
Tween TweenJump(AnyNode node, Vec2 position, float height, int jumps, float seconds) {
  return StartTween(PositionOf(*node), position, seconds, JumpShape(height, jumps))
      .Ease(Ease::Linear);
}

Tween TweenLocalJump(AnyNode node, Vec2 position, float height, int jumps, float seconds) {
  return StartTween(LocalPositionOf(*node), position, seconds, JumpShape(height, jumps))
      .Ease(Ease::Linear);
}

// The route travels in the shape, which takes over `points`; the end value of 0 is not the
// destination.
Tween TweenPath(AnyNode node, std::vector<Vec2> points, float seconds, PathType type) {
  return StartTween(PositionOf(*node), 0, seconds, PathShape(std::move(points), type))
      .Ease(Ease::Linear);
}

// The strength goes into the shape rather than into the end value, which is 0. The shape is also
// given `seconds`, because the timeline later calls it with progress and not with time.
Tween PunchScale(AnyNode node, TweenedValue strength, float seconds, Punch punch) {
  return StartTween(ScaleOf(*node), 0, seconds, PunchShape(strength, seconds, punch));
}

Tween PunchRotation(AnyNode node, float degrees, float seconds, Punch punch) {
  return StartTween(RotationOf(*node), 0, seconds, PunchShape(degrees, seconds, punch));
}

// Works on the local position, so a parent that moves meanwhile still carries the node along.
// Writing world positions would hold the node against that movement.
Tween PunchPosition(AnyNode node, Vec2 strength, float seconds, Punch punch) {
  return StartTween(LocalPositionOf(*node), 0, seconds, PunchShape(strength, seconds, punch));
}

Tween ShakePosition(AnyNode node, float strength, float seconds, Shake shake) {
  return StartTween(LocalPositionOf(*node), 0, seconds, ShakeShape(strength, seconds, shake));
}

Tween ShakeRotation(AnyNode node, float degrees, float seconds, Shake shake) {
  return StartTween(RotationOf(*node), 0, seconds, ShakeShape(degrees, seconds, shake));
}

Tween TweenValue(Ref<Object> owner, float from, float to, float seconds,
                 std::function<void(float)> apply) {
  return StartValueTween(owner, from, to, seconds, std::move(apply));
}

Tween TweenValue(Ref<Object> owner, Vec2 from, Vec2 to, float seconds,
                 std::function<void(Vec2)> apply) {
  return StartValueTween(owner, from, to, seconds, std::move(apply));
}

Tween TweenValue(Ref<Object> owner, Color from, Color to, float seconds,
                 std::function<void(Color)> apply) {
  return StartValueTween(owner, from, to, seconds, std::move(apply));
}

// Tweens a progress from 0 to 1 and works out the count from it, because a float holds every whole
// number exactly only up to 16,777,216. From 10 to 20, a progress of 0.25 gives 12.5, which rounds
// away from zero to 13. An easing that overshoots 1 is clamped, so the count does not pass `to`.
Tween TweenCount(Ref<Object> owner, std::int64_t from, std::int64_t to, float seconds,
                 std::function<void(std::int64_t)> apply) {
  return TweenValue(owner, 0, 1, seconds, [from, to, apply = std::move(apply)](float progress) {
    // A long double holds every 64-bit integer exactly, and the clamp keeps the cast in range.
    const long double count =
        std::lerp(static_cast<long double>(from), static_cast<long double>(to),
                  static_cast<long double>(Clamp01(progress)));
    apply(static_cast<std::int64_t>(std::round(count)));
  });
}

// The wait is the one interval of an otherwise empty sequence, and the callback runs on its
// completion. The sequence is made for `owner`, so `KillOwnTweens` finds it there.
Tween DelayedCall(Ref<Object> owner, float seconds, std::function<void()> callback) {
  return MakeSequence(owner).AppendInterval(seconds).Unscaled().OnComplete(std::move(callback));
}

// Registered while still empty. Callers append to it afterwards, as `DelayedCall` does.
Sequence MakeSequence(Ref<Object> owner) {
  const auto timeline = MakeRecycled<SequenceTimeline>(owner);
  TweenSystem::Get().Add(timeline);
  return Sequence(timeline);
}

// The lookup goes by target, so these reach timelines started on the node itself. A value tween
// made for one of its components has that component as its target and is left alone.
void KillTweens(AnyNode node) { ForEachTween(*node, std::mem_fn(&Tween::Kill)); }
void CompleteTweens(AnyNode node) { ForEachTween(*node, std::mem_fn(&Tween::Complete)); }
void CompleteAndKillTweens(AnyNode node) {
  ForEachTween(*node, std::mem_fn(&Tween::CompleteAndKill));
}
void PauseTweens(AnyNode node) { ForEachTween(*node, std::mem_fn(&Tween::Pause)); }
void ResumeTweens(AnyNode node) { ForEachTween(*node, std::mem_fn(&Tween::Resume)); }

bool IsTweening(AnyNode node) {
  bool playing = false;
  TweenSystem::Get().ForEachOf(*node, [&playing](const std::shared_ptr<Timeline>& timeline) {
    // Keeps an earlier true from being overwritten by a later timeline that is not playing. A node
    // without timelines leaves the result false.
    playing = playing || timeline->IsPlaying();
  });
  return playing;
}

void KillOwnTweens(Ref<Object> component) { ForEachTween(component, std::mem_fn(&Tween::Kill)); }

}  // namespace peel
