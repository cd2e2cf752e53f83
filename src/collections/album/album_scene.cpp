/*
 * Puts the album's page into its menu tab and gathers its popups under one node of the root,
 * outside the tab. The page and its buttons reach the popups through their static Instance(), so
 * the two belong together: the page's OnStart connects to the city cards popup without checking
 * that it is there.
 */
#include "collections/album/album_scene.h"

#include "collections/album/collection_info_overlays.h"
#include "collections/album/gacha_card_collection_page.h"
#include "collections/album/gacha_city_cards_popup_ui_controller.h"
#include "collections/album/gacha_convert_special_item_popup_ui_controller.h"
#include "collections/album/gacha_equip_special_item_popup_ui_controller.h"
#include "collections/album/gacha_upgrade_popup_ui_controller.h"
#include "menus/main/menu_view.h"
#include "menus/tabs/menu_page.h"

namespace peel {

void AddCardAlbumToMenu(Node& root, const MenuView& view) {
  GachaCardCollectionPage::AddTo(*view.pageGachaCardCollection);
  Node& popups = root.AddChild("CardAlbumPopups");
  GachaCityCardsPopupUIController::AddTo(popups);
  GachaConvertSpecialItemPopupUIController::AddTo(popups);
  GachaEquipSpecialItemPopupUIController::AddTo(popups);
  GachaUpgradePopupUIController::AddTo(popups);
  GachaCollectionTutorialPopupInfoUIController::AddTo(popups);
  GachaCollectionCityLockedPopupInfoUIController::AddTo(popups);
  UpgradeSouvenirInfoOverlayUIController::AddTo(popups);
}

}  // namespace peel
