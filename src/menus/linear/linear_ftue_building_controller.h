#pragma once

#include <optional>
#include <vector>

#include "collections/city/upgrade_costs.h"
#include "core/framework/scene_singleton.h"
#include "core/player/records.h"

namespace peel {

class JsonReader;

/// The prices of the city in the linear first-time flow, and the sums of money at which a new
/// player is shown the city and the card packs. It lives in "Main", since the first level asks
/// before any menu exists.
class LinearFtueBuildingController : public SceneSingleton<LinearFtueBuildingController> {
 public:
  static constexpr int MaxLevel = 5;
  static constexpr int FtueStickerBuildingIndex = 1;
  static constexpr int MaxStickerUpgrades = 5;

  explicit LinearFtueBuildingController(const JsonReader& data);

  /// One entry for each city. The early-city introduction has a table of its own, which its
  /// controller reads from the same file.
  const std::vector<StickerBuildingUpgradeCost>& StickersUpgradeCost() const;
  /// The city that introduces building.
  int FtueLevel() const { return ftueLevel; }

  /// That city's first upgrade, and all that its second building still needs.
  int FTUEStickerUpgradeCost() const { return GetMinimumUpgradeCost(ftueLevel); }
  int FTUEStickerMaxUpgradeCost() {
    return GetMaximumUpgradeSumCost(ftueLevel, FtueStickerBuildingIndex);
  }

  int GetMinimumUpgradeCost(int level) const { return CostsOf(level).front(); }
  int GetMaximumUpgradeSumCost(int level, int stickerSetIndex);
  int GetUpgradeCost(int level, int stickerSetIndex);
  /// The cheapest next upgrade in the current city; the largest int when none is left.
  int GetMinimumAvailableUpgradeCost();

  /// The saved city, read on first use and again when told to.
  const BuildingInfo& GetBuildingInfo();
  void ReloadBuildingInfo();
  void OnDeleteAccount() { buildingInfo.reset(); }
  /// A completed city stays current until its reward is claimed.
  int CurrentLevel();

 private:
  void OnStart() override;
  const std::vector<int>& CostsOf(int level) const;
  /// The upgrade that a building would get next: from 0, to MaxStickerUpgrades when it has all.
  int NextUpgradeOf(int stickerSetIndex);

  int ftueLevel;
  std::vector<StickerBuildingUpgradeCost> stickersUpgradeCost;
  std::optional<BuildingInfo> buildingInfo;
};

}  // namespace peel
