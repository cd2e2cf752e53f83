#pragma once

#include "core/enums.h"

namespace peel {

/// How many of each power-up the player has, and has used. Reached through UserData.
class PowerupStock {
 public:
  /// 0 for None, and before `UserData::Initialize`.
  static int Powerup(PowerupType type);
  /// A negative amount spends, with no floor. Does nothing for None or before `Initialize`.
  static void AddPowerup(PowerupType type, int amount);
  static int TotalPowerup();

  static int PowerupHintUsed();
  static void SetPowerupHintUsed(int count);
  static int PowerupCompassUsed();
  static void SetPowerupCompassUsed(int count);
  static int PowerupBookmarkUsed();
  static void SetPowerupBookmarkUsed(int count);

 protected:
  static void LoadPowerups();
  static void ForgetPowerups();
};

}  // namespace peel
