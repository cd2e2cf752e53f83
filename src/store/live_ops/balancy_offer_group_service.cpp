/*
 * Keeps the list of active offer groups and picks one of them at random as the current one.
 * UpdateOffers replaces the list and hands the draw to SetCurrentOfferGroupInfo, which stops when
 * nothing changed. Otherwise OverrideCurrentOfferGroup stores the group and starts preloading its
 * sprites, and only then is the signal raised.
 */
#include "store/live_ops/balancy_offer_group_service.h"

#include "engine/base/random.h"
#include "store/live_ops/balancy_manager.h"

namespace peel {

void BalancyOfferGroupService::UpdateOffers(const std::vector<OfferGroupInfo>& activeGroups) {
  activeOfferGroupInfos = activeGroups;
  SetCurrentOfferGroupInfo(GetRandomOfferGroupInfo());
}

std::optional<OfferGroupInfo> BalancyOfferGroupService::GetRandomOfferGroupInfo() const {
  if (activeOfferGroupInfos.empty()) return std::nullopt;
  const int index = Random::Shared().Range(0, static_cast<int>(activeOfferGroupInfos.size()));
  return activeOfferGroupInfos[static_cast<size_t>(index)];
}

void BalancyOfferGroupService::SetCurrentOfferGroupInfo(
    const std::optional<OfferGroupInfo>& offer) {
  if (offer == current) return;
  // Stored before the signal, so a listener that reads CurrentOfferGroupInfo gets the new group.
  OverrideCurrentOfferGroup(offer);
  OnCurrentOfferGroupUpdated.Raise();
}

void BalancyOfferGroupService::OverrideCurrentOfferGroup(
    const std::optional<OfferGroupInfo>& offer) {
  current = offer;
  if (current) BalancyManager::Instance()->SpritesPreLoadService().PreLoadSprites(*current);
}

}  // namespace peel
