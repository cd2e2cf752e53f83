/*
 * Opens the offer group's popup by activating the node it holds.
 */
#include "store/offer_group/live_ops_dev_ui_controller.h"

namespace peel::LiveOpsDev {

void UIController::ShowOfferGroupPopup() const {
  if (offerGroupPopupActivator) offerGroupPopupActivator->SetActive(true);
}

}  // namespace peel::LiveOpsDev
