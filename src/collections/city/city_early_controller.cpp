/*
 * Holds the early building costs and decides from collected cards and completed cities whether the
 * card packs are open.
 */
#include "collections/city/city_early_controller.h"

#include "collections/city/building_controller.h"
#include "collections/gacha_collections_controller.h"
#include "engine/base/json_reader.h"

namespace peel {
namespace {

int64_t CollectedCards() {
  // Without a cards controller the count is 0, and the completed level alone decides.
  const Ref<GachaCollectionsController> cards = GachaCollectionsController::Instance();
  return cards ? cards->GetTotalCollectedCardsCount() : 0;
}

}  // namespace

CityEarlyController::CityEarlyController(const JsonReader& costs, const CityRewards& rewards)
    : stickersUpgradeCost(UpgradeCosts::Read(costs["earlyStickersUpgradeCost"])),
      rewards(rewards) {}

bool CityEarlyController::IsGachaUnlocked() {
  return CollectedCards() > 0 ||
         BuildingController::CompletedLevel() >= CityCompletedLevelToUnlockGacha;
}

bool CityEarlyController::IsGachaUnlockedWithoutCompletingBucketRequirement() {
  return CollectedCards() > 0 && BuildingController::CompletedLevel() < 1;
}

}  // namespace peel
