#pragma once

#include <string>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace peel {

/// Has the button beside it sell the permanent removal of ads, and hides it once that is owned.
class ButtonRemoveAds : public Component {
 public:
  /// `purchaseLocation` is reported with the purchase.
  explicit ButtonRemoveAds(std::string purchaseLocation)
      : purchaseLocation(std::move(purchaseLocation)) {}

  /// Has every such button check whether it is still needed.
  static void UpdateUI();
  void OnClick();

  Signal<> onPurchased;

 private:
  void OnWake() override;
  void OnEnable() override;
  void HideIfOwned();

  std::string purchaseLocation;
};

}  // namespace peel
