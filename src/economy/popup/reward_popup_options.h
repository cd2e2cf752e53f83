#pragma once

#include <string>
#include <utility>

#include "economy/reward_so.h"
#include "engine/base/callback.h"

namespace peel {

/// What the reward popup is asked to show, and how.
struct RewardPopupOptions {
  explicit RewardPopupOptions(RewardList rewards, int multiplier = 0, std::string placement = {})
      : rewards(std::move(rewards)), multiplier(multiplier), placement(std::move(placement)) {}

  RewardList rewards;
  /// 2 or 3 to offer that multiple for a video, under `placement`; 0 for no offer.
  int multiplier;
  std::string placement;

  /// Off when the cells were built beforehand.
  bool autoInitializePrize = true;
  /// Grants the rewards and saves, as the popup opens.
  bool isAutoClaim = true;
  bool withOverlay = true;
  /// Money shows its amount regardless.
  bool isForceHideAmount = false;
  bool isShowTextDetail = false;

  Callback<> OnBeforeShow;
  /// Runs between the automatic claims and the save.
  Callback<> OnClaim;
  /// Runs as hiding starts.
  Callback<> OnHide;
  /// Is told whether the multiplier's video was paid.
  Callback<bool> OnHideComplete;

  std::string closeButtonText = "COLLECT";
  std::string textDetail;

  Vec2 contentOffset{0};
  Vec2 rewardParentAnchoredPosition{0};
  /// From the bottom of the screen. Zero leaves the buttons in their usual place.
  Vec2 buttonParentPos{0};
  Vec2 ribbonScale{1};
  Vec2 rewardScale{1};
};

}  // namespace peel
