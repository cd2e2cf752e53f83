/*
 * Puts the card features under a scene's root, one function for each group, giving each controller
 * the data or the view it needs as it is created.
 */
#include "collections/cards_scene.h"

#include "collections/gacha_collections_controller.h"
#include "collections/packs/gacha_reward_popup_ui_controller.h"
#include "collections/unlock/gacha_collection_unlock_info_popup_ui_controller.h"
#include "collections/unlock/gacha_collection_unlocked_popup_ui_controller.h"
#include "engine/base/json_reader.h"

namespace peel {

// The catalogue is read before the controller is constructed, so bad content throws and no
// controller exists without its sets.
void AddCardsToMain(Node& root) {
  root.AddChild("GachaCollectionsController")
      .Add<GachaCollectionsController>(
          GachaCatalogue::Read(JsonReader::LoadContent(GachaCatalogue::File)));
}

void AddPackPopup(Node& root) {
  using Controller = GachaRewardPopupUIController;
  Node& node = root.AddChild("GachaRewardPopupUIController");
  // The view is built on the same node that then carries the controller.
  node.Add<Controller>(BuildPackPopupView(node, Controller::SortingOrder));
}

void AddCollectionUnlockPopups(Node& root) {
  using Unlocked = GachaCollectionUnlockedPopupUIController;
  // Both popups live on this one node, but only the second is handed a view.
  Node& node = root.AddChild("CollectionUnlockPopups");
  node.Add<GachaCollectionUnlockInfoPopupUIController>();
  node.Add<Unlocked>(BuildCollectionUnlockedView(node, Unlocked::SortingOrder));
}

}  // namespace peel
