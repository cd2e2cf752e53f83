/*
 * Decides from the saved city and the player's money whether the city button works and whether its
 * dot shows. The state is worked out at the start and again whenever the money display updates. A
 * tap checks the lock once more, tells listeners, picks the building page as the menu's
 * destination and then leaves the level, in that order.
 */
#include "level_ui/hud/button_city_notification.h"

#include <algorithm>

#include "core/player/records.h"
#include "core/player/user_data.h"
#include "economy/counters/money_currency_ui_controller.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "menus/linear/linear_ftue_building_controller.h"
#include "menus/main/menu_snapshots.h"
#include "puzzle/game_controller.h"
#include "shell/app_controller.h"

namespace peel {
namespace {

LinearFtueBuildingController& City() { return *LinearFtueBuildingController::Instance(); }

}  // namespace

bool ButtonCityNotification::HasBuyFirstFtueStickerBuilding(const BuildingInfo& city) {
  // A finished city starts the next one with an empty list: the first building was bought long
  // before.
  if (city.completedLevel > 0) return true;
  // An entry of 0 or more at the onboarding building's index counts as bought. The size is tested
  // first, because a new city's list may be too short to index.
  const std::vector<int>& list = city.stickerLevelIndexList;
  return city.completedLevel == 0 &&
         list.size() >
             static_cast<size_t>(LinearFtueBuildingController::FtueStickerBuildingIndex) &&
         list[LinearFtueBuildingController::FtueStickerBuildingIndex] >= 0;
}

bool ButtonCityNotification::IsLocked() const {
  // Having exactly the price is enough: at a cost of 100, 99 locks the button and 100 opens it.
  // Once the building is bought, the balance no longer matters.
  return !HasBuyFirstFtueStickerBuilding(City().GetBuildingInfo()) &&
         UserData::Money() < BigInteger(City().FTUEStickerUpgradeCost());
}

void ButtonCityNotification::OnStart() {
  view.buttonCity->onClick.Connect(this, &ButtonCityNotification::ButtonCity_OnClick);
  MoneyCurrencyUIController::OnUpdateUI.Connect(this, &ButtonCityNotification::UpdateNotification);
  // Matches isShowingNotif, which starts false; SetNotif skips unchanged values and would not turn
  // the dot off here.
  view.iconNotif->SetActive(false);
  // Must come before the first refresh, which reads this info.
  City().ReloadBuildingInfo();
  // The refresh decides what can be tapped: a city that is off leaves the button dead.
  UpdateNotification();
}

void ButtonCityNotification::UpdateNotification() {
  const BuildingInfo& city = City().GetBuildingInfo();
  // With 5 levels completed and 5 rewards claimed just the dot is cleared, and the icon and button
  // keep their state. With 4 claimed, the checks below go on to show the dot.
  if (city.completedLevel > 4 && city.claimedCompletedLevelReward >= city.completedLevel) {
    return SetNotif(false);
  }
  if (!AppController::IsCityEnabled()) {
    view.iconCity->SetActive(false);
    view.buttonCity->SetInteractable(false);
    return SetNotif(false);
  }
  const bool isLocked = IsLocked();
  view.iconCity->SetActive(!isLocked);
  view.buttonCity->SetInteractable(!isLocked);
  // A waiting reward shows the dot whatever the balance, so prices are compared only after this.
  if (city.claimedCompletedLevelReward < city.completedLevel) return SetNotif(true);
  // Until the onboarding building is bought, its price is the one to reach; afterwards it is the
  // cheapest upgrade available.
  const int target = HasBuyFirstFtueStickerBuilding(city) ? City().GetMinimumAvailableUpgradeCost()
                                                          : City().FTUEStickerUpgradeCost();
  SetNotif(city.completedLevel <= 4 && UserData::Money() >= BigInteger(target));
}

void ButtonCityNotification::SetNotif(bool show) {
  if (isShowingNotif == show) return;
  isShowingNotif = show;
  view.iconNotif->SetActive(show);
}

void ButtonCityNotification::ButtonCity_OnClick() {
  if (IsLocked() || !AppController::IsCityEnabled()) return;
  OnClick.Raise();
  MenuSnapshots::RedirectToBuildingPage();
  if (const auto level = GameController::Instance()) level->GoToMenu();
}

void ButtonCityNotification::SetSortingOrder(int order) { Canvas::Lift(GetNode(), order); }

void ButtonCityNotification::ResetSortingOrder() {
  // Without a canvas of its own the button was not lifted, so a reset with no earlier
  // SetSortingOrder does nothing.
  if (GetNode().Find<Canvas>()) Canvas::Lower(GetNode());
}

}  // namespace peel
