#pragma once

#include "core/framework/scene_singleton.h"

namespace peel {

/// Where the shop slot and the floating button open the current offer group's popup.
class OfferGroupPopupUIController : public SceneSingleton<OfferGroupPopupUIController> {
 public:
  /// The node of the scene's OfferGroupPopupActivator.
  explicit OfferGroupPopupUIController(Ref<Node> offerGroupPopupActivator)
      : offerGroupPopupActivator(offerGroupPopupActivator) {}

  void ShowOfferGroupPopup() const;

 private:
  Ref<Node> offerGroupPopupActivator;
};

}  // namespace peel
