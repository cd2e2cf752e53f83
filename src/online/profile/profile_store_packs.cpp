/*
 * Turns a list of store pack ids into the packs themselves and stops at the first entry that
 * breaks a rule. Each id is looked up among the store's non-consumable packs, then the rewards in
 * its bundle are checked one by one against the avatar and frame catalogues. A failure is raised
 * through the id's own reader.
 */
#include "online/profile/profile_store_packs.h"

#include <algorithm>

#include "economy/reward_so_extensions.h"
#include "engine/base/json_reader.h"
#include "online/profile/avatar_so.h"
#include "store/packs/store_packs.h"

namespace peel {
namespace {

// An avatar counts by its own id only in a tournament pack; one from any other pack can be granted
// only as the whole pack.
bool IsCatalogueItem(const std::string& id, const AvatarSO& avatars, const FrameSO& frames) {
  const auto inPack = [&id](const AvatarPackSO& pack) {
    return pack.packId == id || (pack.IsTournamentPack() && pack.Contains(id));
  };
  return std::ranges::any_of(avatars.avatarPacks, inPack) ||
         std::ranges::any_of(frames.frames,
                             [&id](const FrameSO::Frame& frame) { return frame.id == id; });
}

}  // namespace

std::vector<const IAPPackSO*> ReadProfileStorePacks(const JsonReader& ids, const StorePacks& store,
                                                    const AvatarSO& avatars,
                                                    const FrameSO& frames) {
  std::vector<const IAPPackSO*> packs;
  for (const JsonReader& id : ids.ItemsOrNone()) {
    const auto found = std::ranges::find(store.nonConsumableIapPacks, id.Text(), &IAPPackSO::id);
    if (found == store.nonConsumableIapPacks.end()) {
      id.Fail("must name a pack of nonConsumableIapPacks in store/packs.json");
    }
    RewardSOExtensions::ForEach(*(*found)->RewardBundle(), [&](const RewardSO& reward, int) {
      const auto* cosmetic = reward.As<RewardProfileCosmeticSO>();
      // The null test comes first, so a reward of another kind fails here before ItemId is asked
      // for.
      if (!cosmetic || !IsCatalogueItem(cosmetic->ItemId(), avatars, frames)) {
        id.Fail("must grant only avatar packs, tournament avatars and frames of this file");
      }
    });
    packs.push_back(*found);
  }
  return packs;
}

std::vector<const IAPPackSO*> ProfileStorePacks() {
  return ReadProfileStorePacks(JsonReader::LoadContent(AvatarSO::File)["storePacks"],
                               StorePacks::Get(), AvatarSO::Get(), FrameSO::Get());
}

}  // namespace peel
