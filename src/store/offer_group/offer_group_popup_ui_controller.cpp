/*
 * Opens the offer group's popup by activating the activator's node.
 */
#include "store/offer_group/offer_group_popup_ui_controller.h"

namespace peel {

void OfferGroupPopupUIController::ShowOfferGroupPopup() const {
  if (offerGroupPopupActivator) offerGroupPopupActivator->SetActive(true);
}

}  // namespace peel
