#pragma once

#include "core/framework/scene_singleton.h"
#include "engine/base/callback.h"

namespace peel {

class IAPPackOffer;
class Image;
namespace ui {
class PopupFrame;
}

/// Offers a bundle to a player who keeps watching videos for power-ups.
class PopupOfferBundle : public SceneSingleton<PopupOfferBundle> {
 public:
  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<IAPPackOffer> offer;
    Ref<Image> bundleIcon;
  };

  /// Adds it to a level.
  static void AddTo(Node& scene);
  explicit PopupOfferBundle(View view) : view(view) {}

  /// `onComplete` runs when it is closed without a purchase. Ignored while it shows.
  void ShowPopup(Callback<> onComplete);
  void Hide(bool isOfferPurchased);
  bool IsShowing() const { return isShowing; }
  /// The videos since it was last opened.
  int CurrentWatchRVCount() const { return currentWatchRVCount; }
  void IncrementWatchRVCount() { ++currentWatchRVCount; }

 private:
  void OnWake() override;
  void OnStart() override;

  View view;
  float overlayAlpha = 0;
  Callback<> onComplete;
  int currentWatchRVCount = 0;
  bool isShowing = false;
};

}  // namespace peel
