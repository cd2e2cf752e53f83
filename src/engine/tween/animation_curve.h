#pragma once

#include <vector>

namespace peel {

/// An authored curve: a smooth line through keys, level before the first and after the last.
class AnimationCurve {
 public:
  /// A point of the curve, with the slopes at which the curve arrives and leaves.
  struct Key {
    float time = 0;
    float value = 0;
    float inSlope = 0;
    float outSlope = 0;
  };

  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Key> keys);

  /// A straight line between two points.
  static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
  /// Leaves one point and reaches the other level.
  static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

  /// The value at `time`; 0 for a curve without keys.
  float Evaluate(float time) const;
  /// The time of the last key.
  float EndTime() const { return keys.empty() ? 0 : keys.back().time; }

 private:
  std::vector<Key> keys;
};

}  // namespace peel
