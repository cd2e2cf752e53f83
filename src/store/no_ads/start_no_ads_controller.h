#pragma once

#include "core/framework/scene_singleton.h"
#include "engine/base/signal.h"

namespace peel {

/// The hours without ads that a new game may be given once, and their countdown.
class StartNoAdsController : public SceneSingleton<StartNoAdsController> {
 public:
  static int StartNoAdsHours();
  /// Seconds by the server's clock; 0 when there are none.
  static uint64_t StartNoAdsTimeLeft();

  /// When live-ops comes up for the first time in this game: grants the hours.
  void FirstInitializeViaBalancy();
  /// Each later time: takes up their countdown.
  void SecondInitializeViaBalancy();
  /// Treats the game as new again.
  static void Restart();

  Signal<> onStartNoAdsClaimed;
  Signal<> onStartNoAdsExpired;

 private:
  Routine CountDown(uint64_t remainingTimeInSeconds);

  RoutineHandle countdown;
};

}  // namespace peel
