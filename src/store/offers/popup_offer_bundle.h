#pragma once

#include "core/framework/scene_singleton.h"
#include "engine/base/callback.h"

namespace peel {

/// Offers a bundle to a player who keeps watching videos for power-ups.
// Not yet built: the popup, which completes at once. No scene has one.
class PopupOfferBundle : public SceneSingleton<PopupOfferBundle> {
 public:
  /// `onComplete` runs when it is closed without a purchase.
  void ShowPopup(Callback<> onComplete) {
    currentWatchRVCount = 0;
    onComplete();
  }
  /// The videos since it was last opened.
  int CurrentWatchRVCount() const { return currentWatchRVCount; }
  void IncrementWatchRVCount() { ++currentWatchRVCount; }

 private:
  int currentWatchRVCount = 0;
};

}  // namespace peel
