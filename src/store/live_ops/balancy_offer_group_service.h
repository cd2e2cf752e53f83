#pragma once

#include <optional>
#include <vector>

#include "engine/base/signal.h"
#include "platform/live_ops_records.h"

namespace peel {

/// Picks which of the active offer groups the player is shown.
// Not yet built: preloading the current group's pictures.
class BalancyOfferGroupService {
 public:
  /// Draws the current group afresh from these.
  void UpdateOffers(const std::vector<OfferGroupInfo>& activeGroups);

  const std::optional<OfferGroupInfo>& CurrentOfferGroupInfo() const { return current; }

  Signal<> OnCurrentOfferGroupUpdated;

 private:
  std::optional<OfferGroupInfo> current;
};

}  // namespace peel
