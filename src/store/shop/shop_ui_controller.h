#pragma once

#include "core/framework/scene_singleton.h"

namespace peel {

struct CurrencyPackSO;

/// The shop: a page of the menu, and an overlay in a level.
// Not yet built: the shop. No scene holds one.
class ShopUIController : public SceneSingleton<ShopUIController> {
 public:
  void Show() {}
  void ScrollToBundleFTUESection() {}
  void ScrollToKeypacksSection() {}
  void ScrollToMoneypacksSection() {}
  const CurrencyPackSO* CheapestBoosterPack() const { return nullptr; }
  void HandlePermanentRemoveAdsPurchased() {}
};

}  // namespace peel
