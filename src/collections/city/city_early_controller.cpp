#include "collections/city/city_early_controller.h"

#include "collections/city/building_controller.h"
#include "collections/gacha_collections_controller.h"

namespace peel {

bool CityEarlyController::IsGachaUnlocked() {
  const Ref<GachaCollectionsController> cards = GachaCollectionsController::Instance();
  return (cards && cards->GetTotalCollectedCardsCount() > 0) ||
         BuildingController::CompletedLevel() > 0;
}

}  // namespace peel
