/*
 * Compares easing curves and keyed animation curves with values worked out by hand, and checks
 * that each easing runs from near 0 to near 1.
 */
#include "engine/tween/ease.h"

#include <gtest/gtest.h>

namespace peel {
namespace {

TEST(Ease, MatchesTheStandardCurves) {
  // The overshoot matters to the Back curves: OutBack at 0.5 with 2 gives 1 + 0.25 * (3 * -0.5 +
  // 2) = 1.125.
  const struct {
    Ease ease;
    float progress, overshoot, expected;
  } cases[] = {
      {Ease::InSine, 0.5f, 0, 0.292893f},
      {Ease::OutQuad, 0.25f, 0, 0.4375f},
      {Ease::InOutCubic, 0.75f, 0, 0.9375f},
      {Ease::InQuart, 0.5f, 0, 0.0625f},
      {Ease::OutQuint, 0.5f, 0, 0.96875f},
      {Ease::OutExpo, 0.3f, 0, 0.875f},
      {Ease::OutCirc, 0.4f, 0, 0.8f},
      {Ease::OutBack, 0.5f, 2, 1.125f},
      {Ease::InBack, 0.5f, 2, -0.125f},
      {Ease::InOutBack, 0.25f, 1.70158f, -0.099682f},
      {Ease::OutElastic, 0.15f, 0.01f, 1.353553f},
      {Ease::OutBounce, 0.5f, 0, 0.765625f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(EvaluateEase(c.ease, c.progress, c.overshoot), c.expected, 1e-5)
        << static_cast<int>(c.ease);
  }
}

TEST(Ease, EveryCurveLeavesZeroAndReachesOneWithoutAJump) {
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    // Sampling just inside the ends shows a jump that exact values at 0 and 1 would hide.
    EXPECT_NEAR(EvaluateEase(static_cast<Ease>(i), 1e-5f), 0, 0.01) << i;
    EXPECT_NEAR(EvaluateEase(static_cast<Ease>(i), 1 - 1e-5f), 1, 0.01) << i;
  }
}

TEST(AnimationCurve, FollowsItsSlopesAndHoldsBeyondItsKeys) {
  const auto line = AnimationCurve::Linear(1, 10, 3, 20);
  EXPECT_EQ(line.Evaluate(0), 10);
  EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 12.5f);
  EXPECT_EQ(line.Evaluate(9), 20);
  // Progress is stretched over the two seconds of the curve, so 0.25 reads it at 0.5 s: 3 * 0.0625
  // - 2 * 0.015625.
  EXPECT_FLOAT_EQ(Easing(AnimationCurve::EaseInOut(0, 0, 2, 1))(0.25f), 0.15625f);
}

}  // namespace
}  // namespace peel
