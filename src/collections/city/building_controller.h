#pragma once

#include <cstdint>

#include "core/player/user_data.h"

namespace peel {

/// The city that the player is building.
// Not yet built: the city itself. These answer from the save, for the linear first-time flow.
class BuildingController {
 public:
  static int64_t CompletedLevel() {
    return UserData::HasBuildingInfo() ? UserData::LoadBuildingInfo().completedLevel : 0;
  }
  static int64_t MaxLevel() { return 5; }
};

}  // namespace peel
