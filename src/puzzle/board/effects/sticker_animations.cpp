/*
 * Builds the looping motion of a placed sticker as curves for rotation, movement and scale.
 * MakeStickerAnimation asks TracksOf for the tracks of a kind, sized to the picture, and wraps
 * them in a controller with a resting state and a triggered loop. Each curve ends in the pose it
 * began with, so the loop repeats without a jump.
 */
#include "puzzle/board/effects/sticker_animations.h"

#include <cmath>
#include <initializer_list>

#include "puzzle/board/book_template.h"

namespace peel {
namespace {

using Channel = AnimationTrack::Channel;
using Tracks = std::vector<AnimationTrack>;

/// One period of a sine around `middle`.
AnimationTrack Wave(Channel channel, float middle, float amplitude, float period) {
  // The slope of a sine where it crosses its middle: amplitude 0.05 over 1.8 seconds gives about
  // 0.17 per second. The first and last keys share it, so the loop joins without a kink.
  const float slope = 2 * Pi * amplitude / period;
  return {"", channel,
          AnimationCurve({{0, middle, slope, slope},
                          {period / 4, middle + amplitude},
                          {period / 2, middle, -slope, -slope},
                          {period * 3 / 4, middle - amplitude},
                          {period, middle, slope, slope}})};
}

/// Eases from each key to the next.
AnimationTrack Keys(Channel channel, std::initializer_list<AnimationCurve::Key> keys) {
  return {"", channel, AnimationCurve(keys)};
}

Tracks Sway(Vec2 size, float period) {
  constexpr float Lean = 3.5f;
  // Shifting the centre against the turn keeps the foot in its place.
  return {Wave(Channel::Rotation, 0, Lean, period),
          Wave(Channel::MoveX, 0, -Radians(Lean) * size.y / 2, period)};
}

Tracks Hop(Vec2 size, float period) {
  constexpr float Squash = 0.1f;
  constexpr float Crouched = 0.14f, Top = 0.38f, Landed = 0.62f, Settled = 0.8f;
  // Scaling about the centre lifts the foot, so the centre sinks by half the height lost: a
  // sticker 2 high loses 0.2 and sinks 0.1.
  const float sink = -Squash * size.y / 2;
  const float height = 0.16f * size.y;
  const auto pulse = [&](Channel channel, float rest, float low, float high) {
    // The hop's key times are fixed seconds, so pace stretches only the rest after Settled. The
    // period must stay above 0.8; the shortest is 2.4 * 0.9 = 2.16.
    return Keys(
        channel,
        {{0, rest}, {Crouched, low}, {Top, high}, {Landed, low}, {Settled, rest}, {period, rest}});
  };
  return {pulse(Channel::MoveY, 0, sink, height),
          pulse(Channel::ScaleY, 1, 1 - Squash, 1 + Squash / 2),
          pulse(Channel::ScaleX, 1, 1 + Squash, 1 - Squash / 2)};
}

Tracks Twinkle(float period) {
  const auto flare = [&](Channel channel) {
    return Keys(channel, {{0, 1}, {0.3f, 0.6f}, {0.55f, 1.15f}, {0.8f, 1}, {period, 1}});
  };
  return {flare(Channel::ScaleX), flare(Channel::ScaleY), Wave(Channel::Rotation, 0, 6, period)};
}

Tracks TracksOf(StickerAnimation kind, Vec2 size) {
  // Stickers of different sizes drift out of step, so that a page never moves as one.
  const float pace = 0.9f + std::fmod(size.x + size.y, 0.25f);
  // The pace runs from 0.9 to just under 1.15. A sticker of 1.1 by 1 leaves 0.1 from 2.1, which
  // gives a pace of 1 and a Bob of 2.6 seconds.
  switch (kind) {
    case StickerAnimation::None:
      break;
    case StickerAnimation::Bob:
      return {Wave(Channel::MoveY, 0, 0.03f + 0.02f * size.y, 2.6f * pace)};
    case StickerAnimation::Sway:
      return Sway(size, 3.2f * pace);
    case StickerAnimation::Hop:
      return Hop(size, 2.4f * pace);
    case StickerAnimation::Pulse:
      return {Wave(Channel::ScaleX, 1, 0.05f, 1.8f * pace),
              Wave(Channel::ScaleY, 1, 0.05f, 1.8f * pace)};
    case StickerAnimation::Spin:
      // A whole turn at constant speed ends at the angle it began with.
      return {{"", Channel::Rotation, AnimationCurve::Linear(0, 0, 14 * pace, -360)}};
    case StickerAnimation::Drift:
      return {Wave(Channel::MoveX, 0, 0.08f + 0.04f * size.x, 6 * pace)};
    case StickerAnimation::Twinkle:
      return Twinkle(2 * pace);
  }
  return {};
}

}  // namespace

std::shared_ptr<const AnimatorController> MakeStickerAnimation(StickerAnimation kind, Vec2 size) {
  Tracks tracks = TracksOf(kind, size);
  // None has no tracks, and the caller gets null instead of a controller that would do nothing.
  if (tracks.empty()) return nullptr;
  return std::make_shared<const AnimatorController>(
      AnimatorController{{{.name = "Idle"},
                          {.name = "Loop",
                           .tracks = std::move(tracks),
                           .loop = true,
                           .trigger = std::string(StickerAnimationTrigger)}}});
}

}  // namespace peel
