/*
 * Adds the city's overlay and popups to the main menu in one call.
 */
#include "collections/city/ui/city_screens.h"

#include "collections/city/ui/building_reward_popup_ui_controller.h"
#include "collections/city/ui/building_shop_popup_ui_controller.h"
#include "collections/city/ui/building_tutorial_popup_info_ui_controller.h"
#include "collections/city/ui/building_ui_controller.h"
#include "collections/city/ui/starting_money_ui_controller.h"
#include "engine/base/json_reader.h"

namespace peel {

void AddCityScreensToMenu(Node& root, const MenuView& menu) {
  BuildingUIController::AddTo(root, menu);
  // The overlay connects to the shop's signals once, when the city is ready, and leaves them out
  // if no shop exists by then.
  BuildingShopPopupUIController::AddTo(root, JsonReader::LoadContent("store/city_shop.json"));
  StartingMoneyUIController::AddTo(root);
  BuildingTutorialPopupInfoUIController::AddTo(root);
  BuildingRewardPopupUIController::AddTo(root);
}

}  // namespace peel
