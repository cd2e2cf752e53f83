/*
 * Fills the floating button for a collection event or a progressive offer and keeps its time left
 * current. Showing stores a copy of the group, which the per-frame update then reads. The same
 * button can serve one kind after the other, so each path also sets or hides the parts that only
 * the other kind uses.
 */
#include "store/offer_group/offer_group_floating_button.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/live_ops.h"
#include "store/collection_event/collection_floating_widgets.h"
#include "store/live_ops/time_utils.h"
#include "store/offer_group/offer_group_popup_ui_controller.h"
#include "store/offer_group/offer_pictures.h"

namespace peel {

void OfferGroupFloatingButton::OnStart() {
  view.button->onClick.Connect(this, [] {
    if (const auto opener = OfferGroupPopupUIController::Instance()) opener->ShowOfferGroupPopup();
  });
}

void OfferGroupFloatingButton::Update() {
  // Until a group has been shown there is no time to format.
  if (!currentOfferGroupInfo) return;
  view.durationText->SetText(
      TimeUtils::FormatTime(LiveOps::Get().SecondsLeftBeforeDeactivation(*currentOfferGroupInfo)));
}

void OfferGroupFloatingButton::ShowButton(const OfferGroupInfo& offer) {
  if (!offer.group) return;
  if (const CollectionEventUI* ui = offer.group->AsCollectionEvent()) {
    ShowCollectionEvent(offer, *ui);
  } else if (const ProgressiveOfferUI* ui = offer.group->AsProgressiveOffer()) {
    currentOfferGroupInfo = offer;
    ShowProgressiveOffer(*ui);
  } else {
    return;
  }
  // Writes the time before the node becomes active, so the button does not appear with an old or
  // empty text.
  Update();
  GetNode().SetActive(true);
}

void OfferGroupFloatingButton::ShowCollectionEvent(const OfferGroupInfo& offer,
                                                   const CollectionEventUI& ui) {
  currentOfferGroupInfo = offer;
  const bool isGems = IsOfferLinearFtue();
  RequestPicture(*this, ui.floatingButtonBackground,
                 [image = view.background, gem = view.backgroundGem, isGems](SpritePtr sprite) {
                   // The event's picture may arrive after the gem has been set below, so the gem
                   // is put in its place here too. Without a gem sprite the event's own picture is
                   // used.
                   if (image) image->SetSprite(isGems && gem ? gem : std::move(sprite));
                 });
  if (isGems && view.backgroundGem) view.background->SetSprite(view.backgroundGem);
  RequestPicture(*this, ui.floatingButtonIcon, view.icon);
  view.icon->SetActive(true);
  if (const Ref<CollectionFloatingBadge>& badge = view.collectionFloatingBadge) {
    badge->SetOfferGroupInfo(offer);
    badge->SetActive(true);
  }
}

void OfferGroupFloatingButton::ShowProgressiveOffer(const ProgressiveOfferUI& ui) {
  // The ladder's button shows its background picture alone.
  RequestPicture(*this, ui.floatingButtonBackground, view.background);
  // Undoes what an earlier collection event may have switched on.
  view.icon->SetActive(false);
  // The badge counts chests, which a ladder does not have.
  if (view.collectionFloatingBadge) view.collectionFloatingBadge->SetActive(false);
}

}  // namespace peel
