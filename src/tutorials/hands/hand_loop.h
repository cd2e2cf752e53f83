#pragma once

#include <functional>
#include <string_view>

#include "engine/tween/tween.h"

namespace peel {

/// The art set's hand, and where its finger ends, as fractions of the picture.
inline constexpr std::string_view HandIcon = "backhand-index-pointing-up";
inline constexpr Vec2 HandFingertip{0.42f, 0.92f};

/// How a pointing hand looks at one moment.
struct HandPose {
  float scale = 0;
  float alpha = 0;
  float travel = 0;  ///< From 0 where a drag begins to 1 where it ends.
};

/// The timing of a hand that appears, presses, perhaps drags, lifts and rests, over and over.
struct HandLoop {
  static HandLoop Tap(float appearSeconds);
  static HandLoop Drag(float appearSeconds);

  HandPose PoseAt(float seconds) const;
  /// Replaces `sequence` by one that hands `show` each pose, for ever and on real time.
  void Play(Sequence& sequence, Ref<Object> owner, std::function<void(HandPose)> show) const;

  float appearSeconds;
  float pressSeconds;  ///< Lifting takes as long.
  float liftTime;
  float cycleSeconds;
};

}  // namespace peel
