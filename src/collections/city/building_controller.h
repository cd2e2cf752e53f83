#pragma once

#include <algorithm>
#include <cstdint>

#include "core/framework/scene_singleton.h"
#include "core/player/user_data.h"

namespace peel {

/// The city that the player is building.
// Not yet built: the city itself. No scene holds one; its progress is answered from the save.
class BuildingController : public SceneSingleton<BuildingController> {
 public:
  static constexpr std::string_view PrefsHasSeenTutorial = "has_seen_tutorial_building";
  static constexpr std::string_view PrefsGiveStartingMoney = "give_starting_money";

  static int64_t CompletedLevel() {
    return UserData::HasBuildingInfo() ? UserData::LoadBuildingInfo().completedLevel : 0;
  }
  /// A city has been finished, or a building bought.
  static bool HasAnyProgression() {
    if (!UserData::HasBuildingInfo()) return false;
    const BuildingInfo city = UserData::LoadBuildingInfo();
    return city.completedLevel > 0 ||
           std::ranges::any_of(city.stickerLevelIndexList, [](int level) { return level >= 0; });
  }
  static int64_t MaxLevel() { return 5; }
  static bool HasUpgradedAnyBuilding() { return false; }

  bool IsLevelReady() const { return false; }
  /// How many buildings the player can afford to upgrade.
  int StickerUpgradeAvailableCount() const { return 0; }

  Signal<> OnLevelReload;
};

}  // namespace peel
