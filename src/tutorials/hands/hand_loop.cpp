/*
 * Turns a time within one cycle into a hand's scale, alpha and travel, and repeats that cycle on a
 * sequence. Tap and Drag differ only in their timings.
 */
#include "tutorials/hands/hand_loop.h"

#include "core/animation/tween_sequences.h"

namespace peel {
namespace {

constexpr float MaxIconHandScale = 1.2f;
constexpr float PressOvershoot = 2;
constexpr float TravelDelay = 0.35f;
constexpr float TravelSeconds = 0.75f;

}  // namespace

HandLoop HandLoop::Tap(float appearSeconds) {
  // With appearSeconds 0.5 the hand presses from 0.5 to 1.0, lifts from 1.05 to 1.55 and rests
  // unseen until 2.05.
  return {appearSeconds, 0.5f, appearSeconds + 0.55f, appearSeconds + 1.55f};
}

HandLoop HandLoop::Drag(float appearSeconds) {
  return {appearSeconds, 0.25f, appearSeconds + 1.35f, appearSeconds + 1.85f};
}

HandPose HandLoop::PoseAt(float seconds) const {
  const auto progress = [seconds](float start, float length, Ease ease) {
    return Easing(ease, PressOvershoot)(InverseLerp(start, start + length, seconds));
  };
  if (seconds < appearSeconds) {
    return {.scale = MaxIconHandScale * progress(0, appearSeconds, Ease::OutQuad),
            .alpha = progress(0, appearSeconds, Ease::InQuint)};
  }
  // Goes from 0 to 1 with the press and back to 0 with the lift. The press eases past both ends,
  // which a clamped lerp would cut off.
  const float pressed = progress(appearSeconds, pressSeconds, Ease::InOutBack) -
                        progress(liftTime, pressSeconds, Ease::OutQuad);
  return {.scale = LerpUnclamped(MaxIconHandScale, 1.0f, pressed),
          .alpha = 1 - progress(liftTime, pressSeconds, Ease::OutQuint),
          .travel = progress(appearSeconds + TravelDelay, TravelSeconds, Ease::OutCubic)};
}

void HandLoop::Play(Sequence& sequence, Ref<Object> owner,
                    std::function<void(HandPose)> show) const {
  const auto apply = [loop = *this, show = std::move(show)](float seconds) {
    show(loop.PoseAt(seconds));
  };
  // Shows the first pose at once, so no stale look remains until the tween's first update.
  apply(0);
  TweenSequences::Loop(sequence, owner)
      .Append(TweenValue(owner, 0.0f, cycleSeconds, cycleSeconds, apply).Ease(Ease::Linear));
}

}  // namespace peel
