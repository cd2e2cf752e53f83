#pragma once

#include "core/framework/scene_singleton.h"

namespace peel {

/// Answers the reward popup's multiplier button.
class IRewardPopupMultiplyClaim {
 public:
  /// Unless overridden, it plays the multiplier's video and has the popup pay for it.
  virtual void ButtonMultiplier_OnClick();

 protected:
  ~IRewardPopupMultiplyClaim() = default;
};

/// The plain answer, under a name for each feature that may offer a multiplier.
template <class T>
class RewardPopupAdapter : public SceneSingleton<T>, public IRewardPopupMultiplyClaim {};

class ResultRewardPopupController : public RewardPopupAdapter<ResultRewardPopupController> {};
class SecretGiftRewardPopupController : public RewardPopupAdapter<SecretGiftRewardPopupController> {
};
class PowerupRewardPopupController : public RewardPopupAdapter<PowerupRewardPopupController> {};
class BlimpRewardPopupController : public RewardPopupAdapter<BlimpRewardPopupController> {};

}  // namespace peel
