#pragma once

#include <optional>

#include "engine/tween/animation_curve.h"

namespace peel {

/// The standard ease curves. "In" starts gently, "Out" ends gently.
enum class Ease {
  // clang-format off
  Linear,
  InSine,    OutSine,    InOutSine,
  InQuad,    OutQuad,    InOutQuad,
  InCubic,   OutCubic,   InOutCubic,
  InQuart,   OutQuart,   InOutQuart,
  InQuint,   OutQuint,   InOutQuint,
  InExpo,    OutExpo,    InOutExpo,
  InCirc,    OutCirc,    InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack,    OutBack,    InOutBack,
  InBounce,  OutBounce,  InOutBounce,
  // clang-format on
};

/// How far the Back eases swing past their ends unless told otherwise (about a tenth).
inline constexpr float DefaultOvershoot = 1.70158f;

/// The eased value of `progress`, which is clamped to 0..1. `overshoot` is also the amplitude of
/// the Elastic eases, where anything below 1 counts as 1.
float EvaluateEase(Ease ease, float progress, float overshoot = DefaultOvershoot);

/// The pace of an animation: a standard ease or an authored curve.
class Easing {
 public:
  explicit Easing(Ease ease, float overshoot = DefaultOvershoot)
      : ease(ease), overshoot(overshoot) {}
  /// The curve's whole length is stretched over the animation.
  explicit Easing(AnimationCurve curve) : curve(std::move(curve)) {}

  float operator()(float progress) const {
    return curve ? curve->Evaluate(progress * curve->EndTime())
                 : EvaluateEase(ease, progress, overshoot);
  }

 private:
  Ease ease = Ease::Linear;
  float overshoot = DefaultOvershoot;
  std::optional<AnimationCurve> curve;
};

}  // namespace peel
