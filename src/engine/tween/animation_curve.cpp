/*
 * Evaluates a curve as cubic segments between keys in time order. The constructor establishes that
 * order and the binary search in Evaluate relies on it, while the factories just choose the
 * slopes.
 */
#include "engine/tween/animation_curve.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace peel {

AnimationCurve::AnimationCurve(std::vector<Key> unsorted) : keys(std::move(unsorted)) {
  if (std::any_of(keys.begin(), keys.end(), [](const Key& key) { return std::isnan(key.time); })) {
    throw std::invalid_argument("A curve key's time is not a number.");
  }
  // Keys at the same time keep their given order, which makes a jump: the curve approaches the
  // first of them and goes on from the last.
  std::stable_sort(keys.begin(), keys.end(),
                   [](const Key& a, const Key& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime,
                                      float endValue) {
  const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
  return AnimationCurve({{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime,
                                         float endValue) {
  return AnimationCurve({{startTime, startValue}, {endTime, endValue}});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float at, const Key& key) { return at < key.time; });
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  // The cubic Hermite segment between the two keys around `time`.
  const Key& a = *(next - 1);
  const Key& b = *next;
  // Never zero, since the search leaves a.time <= time < b.time.
  const float span = b.time - a.time;
  const float t = (time - a.time) / span;
  const float u = 1 - t;
  // With level slopes just the blend remains: from 0 to 10, t = 0.25 gives 1.5625.
  return std::lerp(a.value, b.value, t * t * (3 - 2 * t)) +
         span * t * u * (a.outSlope * u - b.inSlope * t);
}

}  // namespace peel
