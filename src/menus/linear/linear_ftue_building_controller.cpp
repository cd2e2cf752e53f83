/*
 * Answers questions about the price of city upgrades from a cost table and the saved city. The
 * table has one row for each city, and the saved list holds the index of the last upgrade that
 * each building reached, so most answers are a row read from the following index on. The saved
 * city is cached on first use and read again when the server reports a successful load.
 */
#include "menus/linear/linear_ftue_building_controller.h"

#include <algorithm>
#include <numeric>

#include "collections/city/city_early_controller.h"
#include "core/player/user_data.h"
#include "engine/base/json_reader.h"
#include "online/server_manager.h"
#include "shell/application/feature_flags.h"

namespace peel {
namespace {

using Controller = LinearFtueBuildingController;

constexpr int NoUpgradeLeft = std::numeric_limits<int>::max();

/// A damaged record may hold any index.
int UpgradeAfter(int index) { return Clamp(index, -1, Controller::MaxStickerUpgrades - 1) + 1; }

}  // namespace

LinearFtueBuildingController::LinearFtueBuildingController(const JsonReader& data)
    : ftueLevel(data["ftueLevel"].Int(1, MaxLevel)),
      stickersUpgradeCost(UpgradeCosts::Read(data["stickersUpgradeCost"])) {}

void LinearFtueBuildingController::OnStart() {
  // A restored save may have a city of its own, or none: the old one must not outlive it.
  if (const Ref<ServerManager> server = ServerManager::Instance()) {
    server->onLoadSucceed.Connect(this, [this] { ReloadBuildingInfo(); });
  }
}

// The choice is made anew at each call and falls back to this controller's table when the early
// one is absent. The reference may belong to the other controller, so don't keep it.
const std::vector<StickerBuildingUpgradeCost>& LinearFtueBuildingController::StickersUpgradeCost()
    const {
  const bool isCityEarly = FeatureFlags::GetMetaIntroMode() == MetaIntroMode::CityEarly;
  const Ref<CityEarlyController> early = CityEarlyController::Instance();
  return isCityEarly && early ? early->StickersUpgradeCost() : stickersUpgradeCost;
}

// Cities count from 1 and rows from 0. Level 0 wraps to a huge index, so at() throws instead of
// reading outside the table.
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

// With city 2 completed, the result is 2 while the claimed reward is 1, and 3 once it is 2. The
// outer clamp keeps a new player at 1 and a player who has finished and claimed city 5 at 5.
int LinearFtueBuildingController::CurrentLevel() {
  const BuildingInfo& city = GetBuildingInfo();
  const int completed = static_cast<int>(Clamp(city.completedLevel, 0, MaxLevel));
  return Clamp(completed + (city.claimedCompletedLevelReward >= completed ? 1 : 0), 1, MaxLevel);
}

// A recorded 1 gives 2, and a recorded 4 gives 5, meaning none left; a damaged 9 is clamped to 4
// and also gives 5. A building missing from the list starts at 0.
int LinearFtueBuildingController::NextUpgradeOf(int stickerSetIndex) {
  const std::vector<int>& reached = GetBuildingInfo().stickerLevelIndexList;
  const auto index = static_cast<size_t>(stickerSetIndex);
  return index < reached.size() ? UpgradeAfter(reached[index]) : 0;
}

// With costs 10, 20, 30, 40, 50 and next upgrade 2, the sum is 120. A finished building starts at
// the row's end and costs 0, which requires at least MaxStickerUpgrades costs in the row.
int LinearFtueBuildingController::GetMaximumUpgradeSumCost(int level, int stickerSetIndex) {
  const std::vector<int>& costs = CostsOf(level);
  return std::accumulate(costs.begin() + NextUpgradeOf(stickerSetIndex), costs.end(), 0);
}

int LinearFtueBuildingController::GetUpgradeCost(int level, int stickerSetIndex) {
  const std::vector<int>& costs = CostsOf(level);
  if (GetBuildingInfo().stickerLevelIndexList.empty()) return std::ranges::min(costs);
  // A finished building has next upgrade 5, one past the last cost, so the index is held at 4 and
  // the last price is returned.
  return costs[static_cast<size_t>(
      std::min(NextUpgradeOf(stickerSetIndex), MaxStickerUpgrades - 1))];
}

int LinearFtueBuildingController::GetMinimumAvailableUpgradeCost() {
  const std::vector<int>& costs = CostsOf(CurrentLevel());
  const std::vector<int>& reached = GetBuildingInfo().stickerLevelIndexList;
  if (reached.empty()) return std::ranges::min(costs);
  // Goes by the least advanced building, whose next price is the cheapest as long as prices do not
  // fall along the row. Reached indexes 0, 2 and 1 give upgrade 1; when all are at 4, none is
  // left.
  const int next = UpgradeAfter(std::ranges::min(reached));
  return next < MaxStickerUpgrades ? costs[static_cast<size_t>(next)] : NoUpgradeLeft;
}

}  // namespace peel
