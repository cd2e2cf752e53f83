/*
 * Attaches the store's managers to the main scene and the shop to the menu or a level. In both
 * places the ShopUIController is created first, because building the window needs a reference to
 * it, and it receives the finished view last.
 */
#include "store/store_scene.h"

#include "core/kit/element.h"
#include "menus/main/menu_view.h"
#include "menus/tabs/menu_page.h"
#include "store/live_ops/balancy_manager.h"
#include "store/membership/membership_controller.h"
#include "store/packs/store_packs.h"
#include "store/shop/shop_data.h"
#include "store/shop/shop_ui_controller.h"

namespace peel {

void AddStoreToMain(Node& root, const JsonReader& config) {
  // Read now, so that bad data stops the launch before anything is saved.
  StorePacks::Get();
  ShopData::Get();
  root.AddChild("BalancyManager").Add<BalancyManager>().Configure(config["liveOps"]);
  root.AddChild("MembershipController").Add<MembershipController>();
}

void AddShopToMenu(Node& root, const MenuView& menu) {
  auto& shop = root.AddChild("ShopUIController").Add<ShopUIController>(/*isDeactivate=*/true);
  // The window is built inside the "page" part, which must exist in the menu's shop page.
  Node& page = ui::PartOf(menu.pageShop->GetNode(), "page");
  shop.SetView(BuildShopWindow(page, shop, /*isInLevel=*/false));
}

void AddShopToLevel(Node& root) {
  auto& shop = root.AddChild("ShopUIController").Add<ShopUIController>(/*isDeactivate=*/false);
  shop.SetView(BuildShopOverlay(root, shop));
}

}  // namespace peel
