#include "store/collection_event/collection_event_scene.h"

#include "store/collection_event/collection_tutorial_popup_info_ui_controller.h"
#include "store/collection_event/dad_eduvodi_tutorial_popup_info.h"

namespace peel {

// Not yet built: CollectionEventPopup, the shop's CollectionEventShopItem and the collection bar
// that both hold (CollectionEventProgressionUI, its CollectionProgressionItemUI chests and their
// DadEduvodiCheckpointUI places, at least one for each chest). The bar's rules are in
// collection_progress.h; the popup's info button is to open DadEduvodiTutorialPopupInfo.
void AddCollectionEventPopupsToMenu(Node& root) {
  DadEduvodiTutorialPopupInfo::AddTo(root);
  CollectionTutorialPopupInfoUIController::AddTo(root);
}

void AddCollectionEventPopupsToLevel(Node& root) { DadEduvodiTutorialPopupInfo::AddTo(root); }

}  // namespace peel
