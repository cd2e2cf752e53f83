#include "store/offer_group/offer_group_popups.h"

#include "engine/scene/node.h"
#include "store/offer_group/offer_group_popup_activator.h"
#include "store/offer_group/offer_group_popup_ui_controller.h"

namespace peel {

// Not yet built: the popups themselves, ProgressiveOfferPopup (with its ProgressiveOfferItemUI and
// RewardItemUI cells) and CollectionEventPopup, each an OfferPopup on its node, to go into the
// activator's View. Until then the activator finds nothing to show and puts itself away. Nor the
// other two entry points, which are to show what ChooseOfferGroupWidget picks for them: the
// shop's OfferGroupShopItemActivator with its ProgressiveOfferShopItem slot, and the menu's
// OfferGroupFloatingButtonActivator with its OfferGroupFloatingButton; both open the popup through
// OfferGroupPopupUIController::ShowOfferGroupPopup.
void AddOfferGroupPopups(Node& root) {
  Node& popups = root.AddChild("balancyCollectionPopup");
  // Active from the start: its first check is the one that waits for the menu.
  Node& activator = popups.AddChild("offerGroupPopupActivator");
  activator.Add<OfferGroupPopupActivator>(OfferGroupPopupActivator::View{});
  popups.Add<OfferGroupPopupUIController>(activator);
}

}  // namespace peel
