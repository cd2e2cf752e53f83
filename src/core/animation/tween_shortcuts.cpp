/*
 * Builds the common show and hide tweens. The scale functions share one path: stop what the node
 * is doing, then spring on unscaled time. The flights go through Fly, which moves along one axis
 * only and leaves the other coordinate alone.
 */
#include "core/animation/tween_shortcuts.h"

#include "engine/base/screen.h"

namespace peel::TweenShortcuts {
namespace {

constexpr float FlightSeconds = 0.25f;

bool IsHorizontal(TweenDirection direction) {
  return direction == TweenDirection::Left || direction == TweenDirection::Right;
}

bool Ascends(TweenDirection direction) {
  return direction == TweenDirection::Right || direction == TweenDirection::Up;
}

// A point well clear of the screen, beyond its top right or its bottom left corner.
Vec2 OffScreen(const Node& node, bool topRight) {
  // For a node of 100 by 50 on a screen of 1080 by 1920, the two points are (1280, 2020) and
  // (-200, -100).
  const Vec2 margin = node.Size() * 2.0f;
  return topRight ? Screen::Get().Size() + margin : -margin;
}

Tween Fly(Node& node, Vec2 to, TweenDirection direction, float speed) {
  // Flights jump running tweens to their end, where the scale functions by default stop them
  // midway.
  CompleteAndKillTweens(node);
  return IsHorizontal(direction) ? TweenMoveX(node, to.x, speed * FlightSeconds)
                                 : TweenMoveY(node, to.y, speed * FlightSeconds);
}

}  // namespace

void StopTweens(AnyNode node, bool completeTween) {
  completeTween ? CompleteAndKillTweens(node) : KillTweens(node);
}

Tween ScaleIn(AnyNode node, float duration, float from, bool completeTween) {
  return ScaleIn(node, duration, Vec2(1), from, completeTween);
}

Tween ScaleIn(AnyNode node, float duration, Vec2 targetScale, float from, bool completeTween) {
  StopTweens(node, completeTween);
  // `from` is applied at once but the node is shown only when the tween starts, so a delayed or
  // sequenced one does not flash at full size.
  return TweenScale(node, targetScale, duration)
      .From(from)
      .Ease(Ease::OutBack, Overshoot)
      .Unscaled()
      .ShowOnStart(node);
}

Tween ScaleOut(AnyNode node, float duration, bool completeTween) {
  StopTweens(node, completeTween);
  return TweenScale(node, 0, duration).Ease(Ease::InBack, Overshoot).Unscaled();
}

Tween ScaleOutDeactivate(AnyNode node, float duration, bool completeTween) {
  return ScaleOut(node, duration, completeTween).HideOnComplete(node);
}

Tween FlyIn(AnyNode node, Vec2 targetPosition, TweenDirection direction, float speed) {
  // Arriving, a node starts on the side opposite to its travel: moving Right, it comes from the
  // left edge. Hence the negation, which FlyOut does not need.
  const Vec2 from = OffScreen(*node, !Ascends(direction));
  return Fly(*node, targetPosition, direction, speed)
      .From(IsHorizontal(direction) ? from.x : from.y)
      .Ease(Ease::OutBack, Overshoot)
      .ShowOnStart(node);
}

Tween FlyOut(AnyNode node, TweenDirection direction, float speed) {
  return Fly(*node, OffScreen(*node, Ascends(direction)), direction, speed)
      .Ease(Ease::InBack, Overshoot)
      .HideOnComplete(node);
}

}  // namespace peel::TweenShortcuts
