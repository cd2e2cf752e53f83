/*
 * Builds the currency pack and gacha pack confirmations under one root, so a scene gets both from
 * a single call.
 */
#include "store/currency_packs/currency_packs_scene.h"

#include "collections/packs/shop/gacha_pack_popup_confirmation_purchase_ui_controller.h"
#include "store/currency_packs/currency_pack_popup_confirmation_purchase_ui_controller.h"

namespace peel {

void AddPackConfirmations(Node& root) {
  CurrencyPackPopupConfirmationPurchaseUIController::AddTo(root);
  GachaPackPopupConfirmationPurchaseUIController::AddTo(root);
}

}  // namespace peel
