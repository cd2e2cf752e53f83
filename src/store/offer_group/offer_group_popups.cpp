#include "store/offer_group/offer_group_popups.h"

#include "collections/collection_event_popup_ui_helper.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "shell/loading/loading_controller.h"
#include "store/collection_event/collection_event_popup.h"
#include "store/offer_group/live_ops_dev_ui_controller.h"
#include "store/offer_group/offer_group_popup_activator.h"
#include "store/offer_group/offer_group_popup_ui_controller.h"
#include "store/offer_group/progressive_offer_popup.h"

namespace peel {

void AddOfferGroupPopups(Node& root) {
  Node& popups = root.AddChild("balancyCollectionPopup");
  // Ahead of the popups and their activator, which wait through it.
  popups.Add<CollectionEventPopupUIHelper>();
  ProgressiveOfferPopup& progressive = ProgressiveOfferPopup::AddTo(popups);
  CollectionEventPopup& collection = CollectionEventPopup::AddTo(popups);
  // Active from the start: its first check is the one that waits for the menu.
  Node& activatorNode = popups.AddChild("offerGroupPopupActivator");
  OfferGroupPopupActivator& activator = activatorNode.Add<OfferGroupPopupActivator>(
      OfferGroupPopupActivator::View{collection.GetNode(), progressive.GetNode()});
  // Closing either popup goes through the activator, which resumes what it paused.
  for (const Ref<Button>& close : {progressive.ButtonClose(), collection.ButtonClose()}) {
    close->onClick.Connect(&activator, &OfferGroupPopupActivator::HideAllPopups);
  }
  LoadingController::Instance()->onSceneTransitionComplete.Connect(
      &activator, &OfferGroupPopupActivator::OnSceneChanged);
  popups.Add<OfferGroupPopupUIController>(activatorNode);
  LiveOpsDev::UIController::Instance()->SetOfferGroupPopupActivator(activatorNode);
}

}  // namespace peel
