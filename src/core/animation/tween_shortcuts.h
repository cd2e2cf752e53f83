#pragma once

#include "engine/tween/tween_graphics.h"

namespace peel {

enum class TweenDirection { Left = 0, Up = 1, Right = 2, Down = 3 };

/// The shared ways to show and hide things, so that all screens feel the same. Each first stops
/// what its target was doing, and all but the flights play on while the game is paused.
namespace TweenShortcuts {

/// The spring of every scale and flight here.
inline constexpr float Overshoot = 2;

/// Stops the tweens of `node`, at their end values when `completeTween` is set.
void StopTweens(AnyNode node, bool completeTween);

/// Springs from the scale `from`, which is applied at once, to full size or to `targetScale`. The
/// node is activated as the tween starts.
Tween ScaleIn(AnyNode node, float duration, float from = 0, bool completeTween = false);
Tween ScaleIn(AnyNode node, float duration, Vec2 targetScale, float from = 0,
              bool completeTween = false);
/// Pulls back, then shrinks to nothing.
Tween ScaleOut(AnyNode node, float duration, bool completeTween = false);
Tween ScaleOutDeactivate(AnyNode node, float duration, bool completeTween = false);

/// Fades an image or a canvas group from clear, which is applied at once.
template <class Look>
Tween FadeIn(Look&& look, float targetOpacity, float duration) {
  KillOwnTweens(look);
  return TweenFade(look, targetOpacity, duration).From(0).Unscaled();
}

template <class Look>
Tween FadeOut(Look&& look, float duration) {
  KillOwnTweens(look);
  return TweenFade(look, 0, duration).Unscaled();
}

template <class Look>
Tween FadeOutDeactivate(Look&& look, float duration) {
  return FadeOut(look, duration).HideOnComplete(look);
}

/// Slides a rectangle of an overlay canvas in from off screen, travelling in `direction`, and
/// activates it. A `speed` of 1 takes a quarter of a second, and more takes longer.
Tween FlyIn(AnyNode node, Vec2 targetPosition, TweenDirection direction, float speed);
/// Slides it off the screen, then deactivates it.
Tween FlyOut(AnyNode node, TweenDirection direction, float speed);

}  // namespace TweenShortcuts
}  // namespace peel
