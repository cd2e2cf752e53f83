#pragma once

#include "core/framework/scene_singleton.h"

namespace peel {

/// Paces the meta game for players who meet the city before the cards.
// Not yet built: the early city's upgrade costs and its building and city rewards.
class CityEarlyController : public SceneSingleton<CityEarlyController> {
 public:
  /// Whether the card packs are open to such a player: a card has been collected, or a city
  /// finished.
  static bool IsGachaUnlocked();
};

}  // namespace peel
