/*
 * Sets up the menu on the scene root in two steps. The first clears the snapshots and remembered
 * pages and adds the building controller with its upgrade costs, and the second adds the main menu
 * controller and hands it a freshly built view.
 */
#include "menus/menu_scene.h"

#include "ads/ad_break/ad_break_ui.h"
#include "engine/base/json_reader.h"
#include "menus/linear/linear_ftue_building_controller.h"
#include "menus/main/main_menu_ui_controller.h"
#include "menus/premium/premium_page_controller.h"
#include "menus/premium/premium_page_menu_ui.h"

namespace peel {

void AddMenusToMain(Node& root) {
  MenuSnapshots::ResetSnapshots();
  ForgetRememberedPages();
  PremiumPageMenuUI::SetLastOpenedLevelModeId({});
  PremiumPageController::OnDeleteAccount();
  root.AddChild("LinearFtueBuildingController")
      .Add<LinearFtueBuildingController>(JsonReader::LoadContent("city/upgrade_costs.json"));
}

const MenuView& AddMainMenu(Node& root) {
  auto& menu = root.AddChild("MainMenuUIController").Add<MainMenuUIController>();
  // The view has to be set before it is returned, since callers fill their pages through it.
  menu.SetView(BuildMenuView(root));
  menu.SetAdBreakUI(AdBreakUI::AddTo(root));
  return menu.View();
}

}  // namespace peel
