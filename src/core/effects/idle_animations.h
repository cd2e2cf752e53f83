#pragma once

#include "engine/tween/tweens.h"

namespace peel {

/// Base of the endless animations that draw the eye to a node: by default, its own.
class IdleAnimation : public Component {
 public:
  explicit IdleAnimation(Ref<Node> target = nullptr) : target(target) {}

  void Stop() const { CompleteAndKillTweens(Target()); }

 protected:
  Node& Target() const { return target ? *target : GetNode(); }

 private:
  Ref<Node> target;
};

/// Wobbles, after a wait.
class ShakeAnimation : public IdleAnimation {
 public:
  using IdleAnimation::IdleAnimation;

  void Play() const {
    PunchRotation(Target(), 3, 1.5f, {.vibrato = 7})
        .Ease(Ease::Linear)
        .Delay(3)
        .Loops(Forever, LoopType::Yoyo);
  }
};

/// Breathes in and out.
class PunchAnimation : public IdleAnimation {
 public:
  using IdleAnimation::IdleAnimation;

  void Play() const {
    TweenScale(Target(), 1.05f, 1).From(0.95f).Ease(Ease::Linear).Loops(Forever, LoopType::Yoyo);
  }
};

}  // namespace peel
