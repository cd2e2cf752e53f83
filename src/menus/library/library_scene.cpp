/*
 * Attaches the library, premium and settings parts to a menu whose view is already built. Most
 * controllers go under the root and receive handles from MenuView, while tiles and the floating
 * button go into the view's own containers. Within a step, nodes are made before the controllers
 * that refer to them.
 */
#include "menus/library/library_scene.h"

#include "core/kit/popup.h"
#include "engine/base/json_reader.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "menus/books/book_view.h"
#include "menus/library/library_floating_button.h"
#include "menus/library/library_page_mode_ui_controller.h"
#include "menus/library/library_ui_controller.h"
#include "menus/library/replay_ui_controller.h"
#include "menus/main/menu_view.h"
#include "menus/premium/premium_chest_confirmation_ui_controller.h"
#include "menus/premium/premium_chest_popup_ui_controller.h"
#include "menus/premium/premium_chest_ui.h"
#include "menus/premium/premium_page_controller.h"
#include "menus/premium/premium_page_menu_ui.h"
#include "menus/settings/settings_ui_controller.h"
#include "menus/tabs/menu_page.h"
#include "store/collection_event/collection_event_shop_item.h"
#include "store/offer_group/offer_group_shop_item_activator.h"

namespace peel {
namespace {

void AddLists(Node& root, const MenuView& view) {
  using Page = LibraryPageModeUIController::Page;
  // Each Page must hold the page, scroll view and content of the same list, since cards, scrolling
  // and locking are worked through these three together.
  root.AddChild("LibraryPageModeUIController")
      .Add<LibraryPageModeUIController>(
          Page{view.pageProgressMode, view.scrollRectProgress, view.contentProgress},
          Page{view.pageCompleteMode, view.scrollRectComplete, view.contentComplete});
  LibraryUIController::AddTo(root);
  LibraryFloatingButton::AddTo(*view.goNewFloatingButtons);
  ReplayUIController::AddTo(root);
}

void AddPremium(Node& root, const MenuView& view) {
  // Read once and shared: the tile takes just the price, the popup the whole chest.
  const PremiumChest chest = PremiumChest::Read(JsonReader::LoadContent(PremiumChest::File));
  Node& chestTile = PremiumChestUI::AddTo(*view.contentPremium, chest.price);
  // The shop's banner, shown by the same rules as the shop's.
  CollectionEventShopItem& banner =
      CollectionEventShopItem::AddTileTo(*view.contentPremium, BookCardSize);
  // The activator sits on a node of its own under the root, apart from the banner it is given.
  Component& bannerActivator =
      root.AddChild("dadEduvodiBannerActivator")
          .Add<OfferGroupShopItemActivator>(OfferGroupShopItemActivator::View{banner, nullptr});
  // Comes after the tile and the banner because it takes references to both.
  root.AddChild("PremiumPageMenuUI")
      .Add<PremiumPageMenuUI>(view.contentPremium, chestTile,
                              PremiumPageMenuUI::Banner{banner.GetNode(), bannerActivator});
  PremiumChestConfirmationUIController::AddTo(root);
  PremiumChestPopupUIController::AddTo(root, chest);
  PremiumPageController::AddTo(*view.pagePremiumLevels);
}

void AddSettings(Node& root, const MenuView& view, const JsonReader& config) {
  const SettingsView settingsView = BuildSettingsView(root);
  // The controller lives on the popup's node, which keeps it after this function returns, so the
  // button's connection below can go on using it.
  auto& settings = settingsView.popup->GetNode().Add<SettingsUIController>(
      settingsView, config["app"]["privacyPolicyUrl"].Text());
  view.buttonSettings->onClick.Connect(&settings, &SettingsUIController::Show);
}

}  // namespace

// The view's handles are dereferenced in all three steps, so the menu's nodes must exist before
// this call.
void AddLibraryToMenu(Node& root, const MenuView& view, const JsonReader& config) {
  AddLists(root, view);
  AddPremium(root, view);
  AddSettings(root, view, config);
}

}  // namespace peel
