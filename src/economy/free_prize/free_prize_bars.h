#pragma once

#include "economy/free_prize/free_prize_controller.h"

/// Where the free prize's two bars stand for a number of stars.
namespace peel::FreePrizeBars {

struct TierBar {
  float value;
  float max;
};
/// The button's bar towards one tier. Its first star already fills a sliver, so that it shows.
TierBar ForTier(PrizeTier tier, int stars);

/// The popup's bar, in its own units.
inline constexpr float Width = 628;
inline constexpr float CheckpointSize = 64;
float CheckpointX(PrizeTier tier);
/// From 0 to 1. It skips what the checkpoints cover, so that every star moves it.
float FillAmount(int stars);

}  // namespace peel::FreePrizeBars
