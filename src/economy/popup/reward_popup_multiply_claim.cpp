#include "economy/popup/reward_popup_multiply_claim.h"

#include "core/player/user_data.h"
#include "economy/popup/reward_popup_controller.h"
#include "shell/app_controller.h"

namespace peel {

void IRewardPopupMultiplyClaim::ButtonMultiplier_OnClick() {
  const Ref<RewardPopupController> popup = RewardPopupController::Instance();
  const std::string placement = popup->Placement() + "_multiplier";
  const auto pay = [popup, placement] {
    popup->OnCompleteShowRewardedAd();
    return UserData::GetAccumulatedRewards(placement);
  };
  AppController::Instance()->ShowRewardedAd(placement, {popup.Get(), pay});
}

}  // namespace peel
