/*
 * Decides which kind of widget, if any, one entry point shows for the current group. The function
 * is a pure choice: the caller passes in the group, the state of the pictures and the no-ads time
 * left, and acts on the answer. Each kind of group carries its own display switches, which the two
 * overloads map to the entry points.
 */
#include "store/offer_group/offer_group_entry_choice.h"

namespace peel {
namespace {

bool Displays(const ProgressiveOfferUI& ui, OfferEntryPoint entry) {
  switch (entry) {
    case OfferEntryPoint::Popup:
      return ui.displayOfferPopUp;
    case OfferEntryPoint::ShopItem:
      return ui.displayShopSlot;
    case OfferEntryPoint::FloatingButton:
      return ui.displayFloatingButton;
  }
  // Reached only by a value outside the three enumerators.
  return false;
}

bool Displays(const CollectionEventUI& ui, OfferEntryPoint entry) {
  switch (entry) {
    case OfferEntryPoint::Popup:
      return ui.displayPopUp;
    case OfferEntryPoint::ShopItem:
      return ui.displayBanner;
    case OfferEntryPoint::FloatingButton:
      return ui.displayFloatingButton;
  }
  return false;
}

}  // namespace

OfferGroupWidgetKind ChooseOfferGroupWidget(const std::optional<OfferGroupInfo>& current,
                                            OfferEntryPoint entry, bool spritesLoaded,
                                            uint64_t startNoAdsTimeLeft) {
  if (!current || !current->group || !spritesLoaded) return OfferGroupWidgetKind::None;
  const GameOfferGroup& group = *current->group;
  if (const ProgressiveOfferUI* ui = group.AsProgressiveOffer()) {
    // With a single second of no-ads time left this gives None, whereas a collection event below
    // never looks at that time.
    if (!Displays(*ui, entry) || startNoAdsTimeLeft != 0) return OfferGroupWidgetKind::None;
    return OfferGroupWidgetKind::ProgressiveOffer;
  }
  if (const CollectionEventUI* ui = group.AsCollectionEvent()) {
    return Displays(*ui, entry) ? OfferGroupWidgetKind::CollectionEvent
                                : OfferGroupWidgetKind::None;
  }
  return OfferGroupWidgetKind::None;
}

}  // namespace peel
