/*
 * Answers a press of the multiplier button by requesting a rewarded ad under the popup's placement
 * plus a suffix, with OnCompleteShowRewardedAd as the callback that pays.
 */
#include "economy/popup/reward_popup_multiply_claim.h"

#include "economy/popup/reward_popup_controller.h"
#include "shell/app_controller.h"

namespace peel {

void IRewardPopupMultiplyClaim::ButtonMultiplier_OnClick() {
  const Ref<RewardPopupController> popup = RewardPopupController::Instance();
  const std::string placement = popup->Placement() + "_multiplier";
  AppController::Instance()->PayAfterRewardedAd(
      placement, {popup.Get(), &RewardPopupController::OnCompleteShowRewardedAd});
}

}  // namespace peel
