#pragma once

#include <string>

#include "platform/local/device/local_alerts.h"
#include "store/packs/iap_pack_so.h"
#include "store/purchasing/iap_manager.h"
#include "support/game_test.h"
#include "support/overlay_taps.h"

namespace peel {

/// A test of the whole game that buys things.
class PurchaseTest : public GameTest {
 protected:
  using Status = IAPManager::PurchaseStatus;

  /// Closes any alert, asks for a pack, and pays if the store's sheet opens.
  void Buy(std::string_view packId, IAPManager::PurchaseCallback callback = {}) {
    auto& alerts = dynamic_cast<LocalAlerts&>(Alerts::Get());
    while (alerts.Current()) alerts.Choose(0);
    IAPManager::Instance()->Purchase(ProductIdOf(packId), "test", std::move(callback));
    if (IsOverlayOpen("TestStore")) TapOverlay("TestStore", "buttonBuy");
    RunSeconds(1.5);
  }

  /// A patch for Boot that has live-ops deliver these fields.
  static std::string Delivering(const std::string& fields) {
    return R"({"liveOps": {"gameConfiguration": {)" + fields + "}}}";
  }
};

}  // namespace peel
