#include "store/live_ops/balancy_offer_group_service.h"

#include "engine/base/random.h"

namespace peel {

void BalancyOfferGroupService::UpdateOffers(const std::vector<OfferGroupInfo>& activeGroups) {
  std::optional<OfferGroupInfo> drawn;
  if (!activeGroups.empty()) {
    const int index = Random::Shared().Range(0, static_cast<int>(activeGroups.size()));
    drawn = activeGroups[static_cast<size_t>(index)];
  }
  if (std::exchange(current, drawn) != drawn) OnCurrentOfferGroupUpdated.Raise();
}

}  // namespace peel
