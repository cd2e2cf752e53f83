#pragma once

#include <cmath>

#include "engine/tween/ease.h"

/// Eases for effects that drive a value themselves each frame. `t` is clamped to 0..1.
namespace peel::EasingUtils {

inline float EaseInQuad(float start, float end, float t) {
  return std::lerp(start, end, EvaluateEase(Ease::InQuad, t));
}

inline float EaseInOutSine(float start, float end, float t) {
  return std::lerp(start, end, EvaluateEase(Ease::InOutSine, t));
}

}  // namespace peel::EasingUtils
