#pragma once

#include "core/framework/singleton.h"

namespace peel::LiveOpsDev {

/// The developers' way to open the current offer group's popup from anywhere, for the whole run.
class UIController : public Singleton<UIController> {
 public:
  /// The node of the run's OfferGroupPopupActivator.
  void SetOfferGroupPopupActivator(Ref<Node> activator) { offerGroupPopupActivator = activator; }

  void ShowOfferGroupPopup() const;

 private:
  Ref<Node> offerGroupPopupActivator;
};

}  // namespace peel::LiveOpsDev
