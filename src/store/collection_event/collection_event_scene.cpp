/*
 * Adds the information popups to a scene's root: the menu gets both of them, a level only the one
 * for the collection event.
 */
#include "store/collection_event/collection_event_scene.h"

#include "store/collection_event/collection_tutorial_popup_info_ui_controller.h"
#include "store/collection_event/dad_eduvodi_tutorial_popup_info.h"

namespace peel {

void AddCollectionEventPopupsToMenu(Node& root) {
  DadEduvodiTutorialPopupInfo::AddTo(root);
  CollectionTutorialPopupInfoUIController::AddTo(root);
}

void AddCollectionEventPopupsToLevel(Node& root) { DadEduvodiTutorialPopupInfo::AddTo(root); }

}  // namespace peel
