#pragma once

#include "core/framework/scene_singleton.h"
#include "economy/reward_so.h"
#include "engine/base/signal.h"

namespace peel {

class Timer;

/// A new player's offer of one power-up. Its time runs only while a level is open, and once it has
/// run out or been claimed it is gone for good.
class WelcomeGiftController : public SceneSingleton<WelcomeGiftController> {
 public:
  static constexpr float DefaultWaitDuration = 1500;

  /// The stored time left, in seconds. The first read stores the default.
  static float WaitDuration();
  static void SetWaitDuration(float seconds);
  static bool CanClaim();

  /// Raised each frame with the seconds left.
  Signal<float> TimeTick;
  /// Raised when the time runs out, and at a claim.
  Signal<> TimeStop;

  /// Ends the offer, and grants a hint or a compass.
  void Claim();
  /// What the last claim granted.
  const RewardPtr& Reward() const { return reward; }

 private:
  void OnWake() override;
  void OnStart() override;
  void OnDestroy() override;
  void Save() const;

  Ref<Timer> timer;
  RewardPtr reward;
};

}  // namespace peel
