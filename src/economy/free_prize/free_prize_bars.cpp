/*
 * Turns a star count into places on two bars, one measured in stars within a single tier, the
 * other a share of a bar that spans all three milestones.
 */
#include "economy/free_prize/free_prize_bars.h"

namespace peel::FreePrizeBars {
namespace {

constexpr float SliverShare = 5.0f / 150;
constexpr float LastCheckpointX = 620;
constexpr float LeastFill = 0.015f;
/// How far the fill reaches under a checkpoint.
constexpr float Overlap = 0.003f;

float MilestoneOf(PrizeTier tier) {
  return static_cast<float>(FreePrizeController::Milestones[IndexOf(tier)]);
}

// TIER_1 would index before the array, so both callers handle that tier themselves.
PrizeTier Before(PrizeTier tier) { return PrizeTiers[IndexOf(tier) - 1]; }

float StartOf(PrizeTier tier) { return tier == PrizeTier::TIER_1 ? 0 : MilestoneOf(Before(tier)); }

}  // namespace

TierBar ForTier(PrizeTier tier, int stars) {
  // For TIER_2 the span is 150 and the sliver 5, so 101 stars give 6 of 155, while 100 give 0.
  const float span = MilestoneOf(tier) - StartOf(tier);
  const float offset = span * SliverShare;
  const float gained = static_cast<float>(stars) - StartOf(tier);
  return {.value = gained > 0 ? offset + gained : 0, .max = span + offset};
}

float CheckpointX(PrizeTier tier) {
  if (tier == PrizeTier::TIER_3) return LastCheckpointX;
  return Width * MilestoneOf(tier) / MilestoneOf(PrizeTier::TIER_3);
}

float FillAmount(int stars) {
  using enum PrizeTier;
  if (stars <= 0) return 0;
  const auto count = static_cast<float>(stars);
  const PrizeTier tier = count <= MilestoneOf(TIER_1)   ? TIER_1
                         : count <= MilestoneOf(TIER_2) ? TIER_2
                                                        : TIER_3;
  // With 175 stars, halfway through TIER_2, the fill runs from 0.251 to 0.452 and stands at about
  // 0.35. Clamp01 stops it at the last checkpoint beyond 500 stars.
  const float from =
      tier == TIER_1 ? LeastFill : (CheckpointX(Before(tier)) + CheckpointSize / 2) / Width;
  const float to = (CheckpointX(tier) - CheckpointSize / 2) / Width + Overlap;
  return from +
         (to - from) * Clamp01((count - StartOf(tier)) / (MilestoneOf(tier) - StartOf(tier)));
}

}  // namespace peel::FreePrizeBars
