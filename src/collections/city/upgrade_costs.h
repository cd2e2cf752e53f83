#pragma once

#include <string_view>
#include <vector>

namespace peel {

class JsonReader;

/// What each upgrade of a building costs in one city, in order; the first buys the building.
struct StickerBuildingUpgradeCost {
  std::vector<int> value;
};

/// The tables of building costs, one list for each city of the linear flow.
struct UpgradeCosts {
  static constexpr std::string_view File = "city/upgrade_costs.json";
  static constexpr int Cities = 5;
  static constexpr int Upgrades = 5;

  /// Refuses a table without five costs, each positive, for each of the five cities. No sum of a
  /// city's costs exceeds the largest int.
  static std::vector<StickerBuildingUpgradeCost> Read(const JsonReader& table);
};

}  // namespace peel
