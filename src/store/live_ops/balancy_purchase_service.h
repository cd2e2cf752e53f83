#pragma once

#include <string>

namespace peel {

/// Reports purchases to the live-ops service.
// Not yet built: buying and paying out the store items of offer groups.
class BalancyPurchaseService {
 public:
  /// Reports a store purchase made outside the live-ops offers, if the profile has arrived.
  void TrackNonBalancyIAP(const std::string& productId, const std::string& currencyCode,
                          float price);
};

}  // namespace peel
