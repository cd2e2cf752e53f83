#include "store/offer_group/offer_group_popups.h"

#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "store/collection_event/collection_event_popup.h"
#include "store/offer_group/offer_group_popup_activator.h"
#include "store/offer_group/offer_group_popup_ui_controller.h"

namespace peel {

// Not yet built: the progressive offer's popup, ProgressiveOfferPopup (with its
// ProgressiveOfferItemUI and RewardItemUI cells), an OfferPopup on its node, to go into the
// activator's View. Until then the activator puts itself away for such a group. Nor the other two
// entry points, which are to show what ChooseOfferGroupWidget picks for them: the shop's
// OfferGroupShopItemActivator with its ProgressiveOfferShopItem slot and CollectionEventShopItem
// banner, and the menu's OfferGroupFloatingButtonActivator with its OfferGroupFloatingButton; both
// open the popup through OfferGroupPopupUIController::ShowOfferGroupPopup.
void AddOfferGroupPopups(Node& root) {
  Node& popups = root.AddChild("balancyCollectionPopup");
  CollectionEventPopup& collectionEventPopup = CollectionEventPopup::AddTo(popups);
  // Active from the start: its first check is the one that waits for the menu.
  Node& activator = popups.AddChild("offerGroupPopupActivator");
  OfferGroupPopupActivator& opener = activator.Add<OfferGroupPopupActivator>(
      OfferGroupPopupActivator::View{.collectionEventPopup = collectionEventPopup.GetNode()});
  // Closing goes through the activator, which resumes what it paused.
  collectionEventPopup.ButtonClose()->onClick.Connect(&opener,
                                                      [&opener] { opener.HideAllPopups(); });
  popups.Add<OfferGroupPopupUIController>(activator);
}

}  // namespace peel
