#pragma once

#include "core/framework/scene_singleton.h"

namespace peel {

/// Paces the meta game for players who meet the city before the cards.
// Not yet built: the unlock of card packs.
class CityEarlyController : public SceneSingleton<CityEarlyController> {
 public:
  static bool IsGachaUnlocked() { return false; }
};

}  // namespace peel
