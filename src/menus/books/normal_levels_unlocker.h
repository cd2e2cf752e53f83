#pragma once

#include <vector>

#include "core/framework/scene_singleton.h"

namespace peel {

/// The Normal books that a rewarded video opens ahead of their turn.
class NormalLevelsUnlocker : public SceneSingleton<NormalLevelsUnlocker> {
 public:
  // Not yet built: the list of books and their unlocks.
  /// The level numbers of those that were opened, in the list's order.
  std::vector<int> LevelsUnlockedViaRV() const { return {}; }
};

}  // namespace peel
