/*
 * Fetches the pictures of a live offer ahead of its widgets and signals when a widget's set has
 * been answered. PreLoadSprites picks the handler for the group's kind, and the handler refills
 * one set for each widget that the UI record turns on. The load callbacks count down the same
 * counter that the requests count up. The signal relies on the order of reset, requests and
 * tracking, which Refill keeps.
 */
#include "store/live_ops/balancy_sprites_preload.h"

#include <initializer_list>

#include "platform/live_ops.h"
#include "store/live_ops/balancy_manager.h"

namespace peel {
namespace {

// Resets the set, asks for the pictures that `add` names, and tracks them.
template <class Add>
void Refill(BalancySpritesPreload& set, Add add) {
  // Tracking stays off while pictures are added, so an answer that brings the count to 0 between
  // two requests does not announce a half-requested set.
  set.Reset();
  add(set);
  set.TrackSpritesLoaded();
}

void PreloadItems(BalancySpritesPreload& set, const GameOfferGroup& group, StoreItemKind kind,
                  bool withBackground) {
  for (const StoreItem& item : group.storeItems) {
    if (item.kind != kind) continue;
    set.PreloadSprite(item.sprite);
    if (withBackground) set.PreloadSprite(item.background);
  }
}

}  // namespace

void BalancySpritesPreload::PreloadSprite(const PictureRef& picture) {
  // `requested` is never cleared, so a known picture is neither fetched nor counted again. A
  // refill whose pictures have all been answered therefore raises the signal straight from
  // TrackSpritesLoaded.
  if (picture.empty() || !requested.insert(picture).second) return;
  // Counted before the request, so an answer given within the call cannot take the count below 0.
  ++loadInProgress;
  LiveOps::Get().LoadPicture(picture, {&*BalancyManager::Instance(), [this](const SpritePtr&) {
                                         if (--loadInProgress == 0 && isTracking) {
                                           OnAllSpritesLoaded.Raise();
                                         }
                                       }});
}

void BalancySpritesPreload::TrackSpritesLoaded() {
  isTracking = true;
  if (IsAllSpritesLoaded()) OnAllSpritesLoaded.Raise();
}

void BalancySpritesPreLoadService::PreLoadSprites(const OfferGroupInfo& offer) {
  // A group of neither kind leaves the three sets as they were, as does a widget that is switched
  // off for its own set.
  if (const ProgressiveOfferUI* ui = offer.group->AsProgressiveOffer()) {
    PreLoadProgressiveOfferUI(*offer.group, *ui);
  } else if (const CollectionEventUI* ui = offer.group->AsCollectionEvent()) {
    PreLoadCollectionEventUI(*offer.group, *ui);
  }
}

void BalancySpritesPreLoadService::PreLoadProgressiveOfferUI(const GameOfferGroup& group,
                                                             const ProgressiveOfferUI& ui) {
  if (ui.displayShopSlot) {
    Refill(shopItem, [&](BalancySpritesPreload& set) {
      for (const PictureRef& picture : {ui.shopSlotBackground, ui.shopSlotIcon})
        set.PreloadSprite(picture);
    });
  }
  if (ui.displayFloatingButton) {
    Refill(floatButton, [&](BalancySpritesPreload& set) {
      for (const PictureRef& picture : {ui.floatingButtonBackground, ui.floatingButtonIcon})
        set.PreloadSprite(picture);
    });
  }
  if (ui.displayOfferPopUp) {
    Refill(popup, [&](BalancySpritesPreload& set) {
      for (const PictureRef& picture : {ui.popUpHeader, ui.popUpDurationBackground})
        set.PreloadSprite(picture);
      PreloadItems(set, group, StoreItemKind::ProgressiveOffer, true);
    });
  }
}

void BalancySpritesPreLoadService::PreLoadCollectionEventUI(const GameOfferGroup& group,
                                                            const CollectionEventUI& ui) {
  if (ui.displayBanner) {
    // The banner fills the same set as the progressive offer's shop slot, so listeners of that set
    // serve both kinds.
    Refill(shopItem, [&](BalancySpritesPreload& set) {
      set.PreloadSprite(ui.bannerBackground);
      PreloadItems(set, group, StoreItemKind::CollectionEvent, false);
    });
  }
  if (ui.displayFloatingButton) {
    Refill(floatButton, [&](BalancySpritesPreload& set) {
      for (const PictureRef& picture : {ui.floatingButtonBackground, ui.floatingButtonIcon})
        set.PreloadSprite(picture);
    });
  }
  if (ui.displayPopUp) {
    Refill(popup, [&](BalancySpritesPreload& set) {
      set.PreloadSprite(ui.popUpBackground);
      PreloadItems(set, group, StoreItemKind::CollectionEvent, false);
    });
  }
}

}  // namespace peel
