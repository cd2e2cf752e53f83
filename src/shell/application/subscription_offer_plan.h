#pragma once

#include <vector>

#include "core/enums.h"

namespace peel {

/// After which ads the ad break offers a membership, and which one.
class SubscriptionOfferPlan {
 public:
  /// Reads both lists from their remote variables; a bad one gets its default, with a warning.
  void ParseSubscriptionOfferRemoteVars();

  const std::vector<int>& ParsedSubscriptionDisplayAfterAd() const { return afterAds; }
  const std::vector<SubscriptionMembership>& ParsedSubscriptionDisplayAfterAdType() const {
    return memberships;
  }

 private:
  std::vector<int> afterAds;
  std::vector<SubscriptionMembership> memberships;
};

}  // namespace peel
