#pragma once

#include "core/framework/scene_singleton.h"
#include "economy/reward_so.h"
#include "engine/routine/task.h"

namespace peel {

class GettingStuckPopupUIController;

/// Gives a new player who stalls in the first level, with no hint or compass to turn to, a few
/// hints once. Taking them also counts as having learnt the hint.
class GettingStuckPopupController : public SceneSingleton<GettingStuckPopupController> {
 public:
  static constexpr std::string_view PrefsHasShownGettingStuckPopup =
      "PrefsHasShownGettingStuckPopup";
  static constexpr float DefaultIdleDuration = 10;
  static constexpr int MinimumPlacedStickers = 10;

  GettingStuckPopupController(RewardPtr reward, Ref<GettingStuckPopupUIController> popup);
  static void AddTo(Node& root);

  static bool HasReceivedHint();

  bool ShouldShowPopupInThisLevel() const { return shouldShowPopupInThisLevel; }
  void SetShouldShowPopupInThisLevel(bool value) { shouldShowPopupInThisLevel = value; }
  float IdleDuration() const { return idleDuration; }

  void ResetIdleDuration() { idleDuration = DefaultIdleDuration; }
  void GetRewardHint();

 private:
  void OnWake() override;
  void OnStart() override;
  void Update() override;
  void ShowHintsGiven();
  Routine ArmWhenPlayBegins();
  bool IsBlocked() const;

  RewardPtr rewardHint;
  Ref<GettingStuckPopupUIController> gettingStuckPopupUIController;
  float idleDuration = DefaultIdleDuration;
  bool shouldShowPopupInThisLevel = false;
};

}  // namespace peel
