#pragma once

#include <optional>
#include <vector>

#include "engine/base/signal.h"
#include "platform/live_ops_records.h"

namespace peel {

/// Picks which of the active offer groups the player is shown, and fetches its pictures.
class BalancyOfferGroupService {
 public:
  /// Draws the current group afresh from these.
  void UpdateOffers(const std::vector<OfferGroupInfo>& activeGroups);
  /// None for an empty list.
  std::optional<OfferGroupInfo> GetRandomOfferGroupInfo() const;

  const std::optional<OfferGroupInfo>& CurrentOfferGroupInfo() const { return current; }
  /// Raises OnCurrentOfferGroupUpdated unless the group stays the same.
  void SetCurrentOfferGroupInfo(const std::optional<OfferGroupInfo>& offer);
  /// Makes it current without telling anyone.
  void OverrideCurrentOfferGroup(const std::optional<OfferGroupInfo>& offer);

  Signal<> OnCurrentOfferGroupUpdated;

 private:
  std::vector<OfferGroupInfo> activeOfferGroupInfos;
  std::optional<OfferGroupInfo> current;
};

}  // namespace peel
