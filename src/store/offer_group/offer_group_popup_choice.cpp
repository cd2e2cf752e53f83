/*
 * Chooses the popup for the current group by the same rules that ChooseOfferGroupWidget applies to
 * the Popup entry point. A change to one has to be matched in the other for them to keep agreeing.
 */
#include "store/offer_group/offer_group_popup_choice.h"

namespace peel {

OfferGroupPopupKind ChooseOfferGroupPopup(const std::optional<OfferGroupInfo>& current,
                                          bool popupSpritesLoaded, uint64_t startNoAdsTimeLeft) {
  // A missing group or unloaded pictures settle the answer before the group is read.
  if (!current || !current->group || !popupSpritesLoaded) return OfferGroupPopupKind::None;
  const GameOfferGroup& group = *current->group;
  if (const ProgressiveOfferUI* ui = group.AsProgressiveOffer()) {
    if (!ui->displayOfferPopUp || startNoAdsTimeLeft != 0) return OfferGroupPopupKind::None;
    return OfferGroupPopupKind::ProgressiveOffer;
  }
  if (const CollectionEventUI* ui = group.AsCollectionEvent()) {
    return ui->displayPopUp ? OfferGroupPopupKind::CollectionEvent : OfferGroupPopupKind::None;
  }
  return OfferGroupPopupKind::None;
}

}  // namespace peel
