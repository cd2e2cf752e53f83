/*
 * Reads the weekly reward tiers from JSON, checks them once and then looks up a reward by crown
 * count. Read rejects a wrong tier count, thresholds that do not rise and rewards with card packs,
 * so RewardFor can rely on order and size.
 */
#include "online/weekly/weekly_tiers.h"

#include <algorithm>
#include <limits>

#include "economy/reward_library.h"
#include "engine/base/json_reader.h"

namespace peel {
namespace {

/// A tier is paid without a popup, and only a popup opens card packs.
bool HoldsPacks(const RewardSO& reward) {
  // Bundles are searched recursively, so a pack nested in an inner bundle is found too; null
  // children are skipped.
  if (reward.As<RewardGachaPackSO>()) return true;
  const auto* bundle = reward.As<RewardBundleSO>();
  return bundle && std::ranges::any_of(bundle->rewards, [](const RewardPtr& child) {
           return child && HoldsPacks(*child);
         });
}

}  // namespace

// Thresholds are inclusive. With 3, 7 and 12, for example, 3 crowns give the first tier, 4 the
// second and 13 the last.
const RewardSO* WeeklyTiers::RewardFor(int crowns) const {
  if (crowns <= 0) return nullptr;
  for (size_t tier = 0; tier < thresholds.size(); ++tier) {
    if (crowns <= thresholds[tier]) return rewards[tier].get();
  }
  return rewards.back().get();
}

WeeklyTiers WeeklyTiers::Read(const JsonReader& file) {
  file.AllowOnly({"tiers"});
  const std::vector<JsonReader> tiers = file["tiers"].Items();
  if (tiers.size() != Count) file["tiers"].Fail("must hold 4 tiers");

  WeeklyTiers settings;
  int least = 1;
  for (size_t tier = 0; tier < tiers.size(); ++tier) {
    const bool isLast = tier + 1 == tiers.size();
    tiers[tier].AllowOnly(isLast ? std::initializer_list<std::string_view>{"reward"}
                                 : std::initializer_list<std::string_view>{"maxCrowns", "reward"});
    if (!isLast) {
      // Each tier must hold at least one crown count more than the one below it.
      settings.thresholds[tier] =
          tiers[tier]["maxCrowns"].Int(least, std::numeric_limits<int>::max() - 1);
      least = settings.thresholds[tier] + 1;
    }
    settings.rewards[tier] = RewardLibrary::Get().Read(tiers[tier]["reward"]);
    if (HoldsPacks(*settings.rewards[tier])) tiers[tier]["reward"].Fail("must hold no card packs");
  }
  return settings;
}

const WeeklyTiers& WeeklyTiers::Get() {
  static const WeeklyTiers tiers = Read(JsonReader::LoadContent("online/weekly_tiers.json"));
  return tiers;
}

}  // namespace peel
