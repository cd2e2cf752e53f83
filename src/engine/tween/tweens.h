#pragma once

#include <functional>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_shapes.h"

// The ways to start a tween. Each ends by itself when its node or owner is destroyed:
//
//   TweenScale(lid, 1.2f, 0.25f).Ease(Ease::OutBack).Unscaled();
//   co_await TweenMove(coin, counter->WorldPosition(), 0.5f);
//   MakeSequence(*this).Append(TweenLocalMoveY(lid, 150, 0.35f).Relative()).AppendCallback(...);
//
// Fades, colours and fills are in `tween_graphics.h`, material values in `tween_material.h`.

namespace peel {

/// Local scale; one number scales both axes.
Tween TweenScale(AnyNode node, TweenedValue scale, float seconds);
Tween TweenScaleX(AnyNode node, float x, float seconds);
Tween TweenScaleY(AnyNode node, float y, float seconds);

/// World position.
Tween TweenMove(AnyNode node, Vec2 position, float seconds);
Tween TweenMoveX(AnyNode node, float x, float seconds);
Tween TweenMoveY(AnyNode node, float y, float seconds);

Tween TweenLocalMove(AnyNode node, Vec2 position, float seconds);
Tween TweenLocalMoveX(AnyNode node, float x, float seconds);
Tween TweenLocalMoveY(AnyNode node, float y, float seconds);

/// The rectangle's offset from its anchors, and its size beyond them.
Tween TweenAnchoredMove(AnyNode node, Vec2 position, float seconds);
Tween TweenAnchoredMoveX(AnyNode node, float x, float seconds);
Tween TweenAnchoredMoveY(AnyNode node, float y, float seconds);
Tween TweenSizeDelta(AnyNode node, Vec2 sizeDelta, float seconds);

/// Turns about the x and the y axis: a card flip.
Tween TweenTilt(AnyNode node, Vec2 degrees, float seconds);
/// Local rotation, taken literally: from 0 to 720 is two turns.
Tween TweenRotation(AnyNode node, float degrees, float seconds);

/// Hops to a world position in `jumps` arcs.
Tween TweenJump(AnyNode node, Vec2 position, float height, int jumps, float seconds);
Tween TweenLocalJump(AnyNode node, Vec2 position, float height, int jumps, float seconds);
/// Travels from where the node is through world `points`, at an even pace.
Tween TweenPath(AnyNode node, std::vector<Vec2> points, float seconds,
                PathType type = PathType::Linear);

Tween PunchScale(AnyNode node, TweenedValue strength, float seconds, Punch punch = {});
Tween PunchRotation(AnyNode node, float degrees, float seconds, Punch punch = {});
Tween PunchPosition(AnyNode node, Vec2 strength, float seconds, Punch punch = {});
Tween ShakePosition(AnyNode node, float strength, float seconds, Shake shake = {});
Tween ShakeRotation(AnyNode node, float degrees, float seconds, Shake shake = {});

/// Hands `apply` each value on the way from `from` to `to`.
Tween TweenValue(Ref<Object> owner, float from, float to, float seconds,
                 std::function<void(float)> apply);
Tween TweenValue(Ref<Object> owner, Vec2 from, Vec2 to, float seconds,
                 std::function<void(Vec2)> apply);
Tween TweenValue(Ref<Object> owner, Color from, Color to, float seconds,
                 std::function<void(Color)> apply);
/// The same for a counter: whole numbers, ending on exactly `to` however large it is.
Tween TweenCount(Ref<Object> owner, std::int64_t from, std::int64_t to, float seconds,
                 std::function<void(std::int64_t)> apply);

/// Calls back after `seconds` of real time; add `.Unscaled(false)` for game time.
Tween DelayedCall(Ref<Object> owner, float seconds, std::function<void()> callback);

/// An empty sequence on game time. It starts on the next tween update.
Sequence MakeSequence(Ref<Object> owner);

// These act on the tweens that move, scale or turn a node, outside sequences.
void KillTweens(AnyNode node);
void CompleteTweens(AnyNode node);
void CompleteAndKillTweens(AnyNode node);
void PauseTweens(AnyNode node);
void ResumeTweens(AnyNode node);
bool IsTweening(AnyNode node);

/// Kills a component's own tweens: its fades, colours and fills, and the value tweens, delayed
/// calls and sequences made for it. Those of its node play on.
void KillOwnTweens(Ref<Object> component);

}  // namespace peel
