#pragma once

#include <array>

#include "core/enums.h"
#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "level_ui/hud/hud_view.h"

namespace peel {

class RewardPowerUpSO;
class RewardSO;

/// The three power-up buttons as a group, and rewards flying to them.
class HudPowerUps {
 public:
  /// As the amount of a fly-in: as many as the reward holds.
  static constexpr int RewardsOwnAmount = -1;

  Ref<PowerupUI> PowerUpCompass() const { return view.powerUpCompass; }
  Ref<PowerupUI> PowerUpHint() const { return view.powerUpHint; }
  Ref<PowerupUI> PowerUpBookmark() const { return view.powerUpBookmark; }
  /// Empty for None.
  Ref<PowerupUI> PowerUp(PowerupType type) const;

  Ref<PanelCurrency> PanelCurrencyCompass() const;
  Ref<PanelCurrency> PanelCurrencyHint() const;
  Ref<PanelCurrency> PanelCurrencyBookmark() const;

  void HidePowerupButtons();
  void ForceDisablePowerUpCompass();
  void ForceDisablePowerUpHint();
  void ForceDisablePowerUpBookmark();
  void RevokeForceDisablePowerUpCompass();
  void RevokeForceDisablePowerUpHint();
  void RevokeForceDisablePowerUpBookmark();
  void ForceDisableAllPowerUps();
  void RevokeForceDisableAllPowerUps();
  /// Freezes the three amounts while a reward is on its way, and releases them.
  void PausePowerUpUpdateUI();
  void ResumePowerUpUpdateUI();

  /// Flies a power-up reward, or each one of a bundle, from a screen point to its button.
  /// `onComplete` runs once for each that flew: for any other reward, never.
  void SpawnReward(const RewardSO* reward, Vec2 startPosition, int amount,
                   Callback<> onComplete = {});
  void SpawnRewardPowerUp(const RewardPowerUpSO& rewardPowerUp, Vec2 startPosition, int amount,
                          Callback<> onComplete = {});

 protected:
  explicit HudPowerUps(HudPowerUpsView view) : view(view) {}

 private:
  std::array<Ref<PowerupUI>, 3> All() const {
    return {view.powerUpCompass, view.powerUpHint, view.powerUpBookmark};
  }

  HudPowerUpsView view;
};

}  // namespace peel
