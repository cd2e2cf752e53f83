#pragma once

#include <set>

#include "engine/base/signal.h"
#include "platform/live_ops_records.h"

namespace peel {

/// The pictures that one kind of offer widget needs before it shows. Each is fetched once for the
/// life of the process.
class BalancySpritesPreload {
 public:
  void PreloadSprite(const PictureRef& picture);
  /// Raises OnAllSpritesLoaded once nothing is pending: at once, or at the last answer.
  void TrackSpritesLoaded();
  void Reset() { isTracking = false; }
  bool IsAllSpritesLoaded() const { return loadInProgress == 0; }

  Signal<> OnAllSpritesLoaded;

 private:
  std::set<PictureRef> requested;
  int loadInProgress = 0;
  bool isTracking = false;
};

/// Fetches the pictures of the current offer group for the widgets that its UI record shows.
class BalancySpritesPreLoadService {
 public:
  void PreLoadSprites(const OfferGroupInfo& offer);

  BalancySpritesPreload& FloatButtonSpritesPreload() { return floatButton; }
  BalancySpritesPreload& ShopItemSpritesPreload() { return shopItem; }
  BalancySpritesPreload& PopupSpritesPreload() { return popup; }

 private:
  void PreLoadProgressiveOfferUI(const GameOfferGroup& group, const ProgressiveOfferUI& ui);
  void PreLoadCollectionEventUI(const GameOfferGroup& group, const CollectionEventUI& ui);

  BalancySpritesPreload floatButton;
  BalancySpritesPreload shopItem;
  BalancySpritesPreload popup;
};

}  // namespace peel
