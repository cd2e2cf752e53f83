#include "menus/linear/linear_ftue_building_controller.h"

#include <algorithm>
#include <numeric>

#include "core/player/user_data.h"
#include "engine/base/json_reader.h"
#include "shell/application/feature_flags.h"

namespace peel {
namespace {

using Controller = LinearFtueBuildingController;

constexpr int NoUpgradeLeft = std::numeric_limits<int>::max();

std::vector<StickerBuildingUpgradeCost> ReadCosts(const JsonReader& table) {
  constexpr int HighestCost = NoUpgradeLeft / Controller::MaxStickerUpgrades;
  std::vector<StickerBuildingUpgradeCost> cities;
  for (const JsonReader& row : table.Items()) {
    std::vector<int>& costs = cities.emplace_back().value;
    for (const JsonReader& cost : row.Items()) costs.push_back(cost.Int(1, HighestCost));
    if (costs.size() != Controller::MaxStickerUpgrades) row.Fail("must price every upgrade");
  }
  if (cities.size() != Controller::MaxLevel) table.Fail("must have one list for each city");
  return cities;
}

/// A damaged record may hold any index.
int UpgradeAfter(int index) { return Clamp(index, -1, Controller::MaxStickerUpgrades - 1) + 1; }

}  // namespace

LinearFtueBuildingController::LinearFtueBuildingController(const JsonReader& data)
    : ftueLevel(data["ftueLevel"].Int(1, MaxLevel)),
      stickersUpgradeCost(ReadCosts(data["stickersUpgradeCost"])),
      earlyStickersUpgradeCost(ReadCosts(data["earlyStickersUpgradeCost"])) {}

const std::vector<StickerBuildingUpgradeCost>& LinearFtueBuildingController::StickersUpgradeCost()
    const {
  const bool isCityEarly = FeatureFlags::GetMetaIntroMode() == MetaIntroMode::CityEarly;
  return isCityEarly ? earlyStickersUpgradeCost : stickersUpgradeCost;
}

const std::vector<int>& LinearFtueBuildingController::CostsOf(int level) const {
  return StickersUpgradeCost().at(static_cast<size_t>(level) - 1).value;
}

const BuildingInfo& LinearFtueBuildingController::GetBuildingInfo() {
  if (!buildingInfo) ReloadBuildingInfo();
  return *buildingInfo;
}

void LinearFtueBuildingController::ReloadBuildingInfo() {
  buildingInfo = UserData::HasBuildingInfo() ? UserData::LoadBuildingInfo() : BuildingInfo();
}

int LinearFtueBuildingController::CurrentLevel() {
  const BuildingInfo& city = GetBuildingInfo();
  const int completed = static_cast<int>(Clamp(city.completedLevel, 0, MaxLevel));
  return Clamp(completed + (city.claimedCompletedLevelReward >= completed ? 1 : 0), 1, MaxLevel);
}

int LinearFtueBuildingController::NextUpgradeOf(int stickerSetIndex) {
  const std::vector<int>& reached = GetBuildingInfo().stickerLevelIndexList;
  const auto index = static_cast<size_t>(stickerSetIndex);
  return index < reached.size() ? UpgradeAfter(reached[index]) : 0;
}

int LinearFtueBuildingController::GetMaximumUpgradeSumCost(int level, int stickerSetIndex) {
  const std::vector<int>& costs = CostsOf(level);
  return std::accumulate(costs.begin() + NextUpgradeOf(stickerSetIndex), costs.end(), 0);
}

int LinearFtueBuildingController::GetUpgradeCost(int level, int stickerSetIndex) {
  const std::vector<int>& costs = CostsOf(level);
  if (GetBuildingInfo().stickerLevelIndexList.empty()) return std::ranges::min(costs);
  return costs[static_cast<size_t>(
      std::min(NextUpgradeOf(stickerSetIndex), MaxStickerUpgrades - 1))];
}

int LinearFtueBuildingController::GetMinimumAvailableUpgradeCost() {
  const std::vector<int>& costs = CostsOf(CurrentLevel());
  const std::vector<int>& reached = GetBuildingInfo().stickerLevelIndexList;
  if (reached.empty()) return std::ranges::min(costs);
  const int next = UpgradeAfter(std::ranges::min(reached));
  return next < MaxStickerUpgrades ? costs[static_cast<size_t>(next)] : NoUpgradeLeft;
}

}  // namespace peel
