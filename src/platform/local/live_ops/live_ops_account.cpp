/*
 * Keeps the books of one player's offers: at most one run at a time, taken from the rotation in
 * order. EndOfferIfDue closes a run and BeginOfferIfDue opens the next only when none is open, so
 * a caller that uses both ends first and begins second. The group id outlives its run and marks
 * the place in the rotation, while the run id tells the newest run from offers handed out earlier.
 */
#include "platform/local/live_ops/live_ops_account.h"

#include <algorithm>

#include "engine/base/math.h"

namespace peel {
namespace {

auto FindGroup(const OfferRotation& rotation, const std::string& id) {
  return std::ranges::find(rotation.groups, id, &GameOfferGroup::id);
}

// Wraps round at the end: with groups a, b and c, b is followed by c and c by a. An id that is
// empty or no longer listed leads to the first group. The rotation must not be empty, which
// BeginOfferIfDue checks.
const GameOfferGroup& GroupAfter(const OfferRotation& rotation, const std::string& id) {
  auto next = FindGroup(rotation, id);
  if (next != rotation.groups.end()) ++next;
  return next == rotation.groups.end() ? rotation.groups.front() : *next;
}

void CountRun(Profile::Events& events, const GameOfferGroup& group) {
  if (group.AsProgressiveOffer()) {
    events.progressiveOfferCount = SaturatingAdd(events.progressiveOfferCount, 1);
  } else {
    events.collectionEventCount = SaturatingAdd(events.collectionEventCount, 1);
    events.collectionEventBalance = 0;
  }
}

}  // namespace

std::optional<OfferGroupInfo> LiveOpsAccount::RunningOffer(const OfferRotation& rotation) const {
  if (!isRunning) return std::nullopt;
  const auto group = FindGroup(rotation, groupId);
  if (group == rotation.groups.end()) return std::nullopt;  // The designers have withdrawn it.
  return OfferGroupInfo{&*group, runId};
}

std::optional<OfferGroupInfo> LiveOpsAccount::EndOfferIfDue(const OfferRotation& rotation,
                                                            int64_t now) {
  if (now < endsAt) return std::nullopt;
  // Asked before the flag falls, since RunningOffer answers nothing afterwards. A run whose group
  // was withdrawn therefore ends with an empty answer.
  const std::optional<OfferGroupInfo> ended = RunningOffer(rotation);
  isRunning = false;
  return ended;
}

std::optional<OfferGroupInfo> LiveOpsAccount::BeginOfferIfDue(const OfferRotation& rotation,
                                                              int64_t now) {
  if (isRunning || rotation.groups.empty() || level < rotation.minLevel) return std::nullopt;
  // The rest counts from the planned end: with endsAt 10000 and a rest of 3600 the next run may
  // begin at 13600. An empty group id means that there was no run yet, so there is nothing to rest
  // from.
  if (!groupId.empty() && now < SaturatingAdd(endsAt, rotation.restSeconds)) return std::nullopt;

  const GameOfferGroup& group = GroupAfter(rotation, groupId);
  runId = SaturatingAdd(runId, 1);
  groupId = group.id;
  isRunning = true;
  endsAt = SaturatingAdd(now, group.durationSeconds);
  boughtItemIds.clear();
  CountRun(profile.events, group);
  return OfferGroupInfo{&group, runId};
}

bool LiveOpsAccount::WasPurchased(const OfferGroupInfo& offer, const StoreItem& item) const {
  return offer.runId == runId && std::ranges::count(boughtItemIds, item.id) > 0;
}

bool LiveOpsAccount::CanPurchase(const OfferGroupInfo& offer, const StoreItem& item) const {
  if (!IsRunning(offer)) return false;
  const std::vector<StoreItem>& items = offer.group->storeItems;
  const auto position = std::ranges::find(items, item.id, &StoreItem::id);
  if (position == items.end()) return false;

  const auto wasPurchased = [&](const StoreItem& each) { return WasPurchased(offer, each); };
  switch (offer.group->type) {
    case OfferGroupType::Default:
      return true;
    case OfferGroupType::OnePurchase:
      // One purchase of whichever item closes the whole group.
      return boughtItemIds.empty();
    case OfferGroupType::OnceForEach:
      return !wasPurchased(item);
    case OfferGroupType::ChainDeals:
      // Only the first item not yet bought is open: with 1 of 1, 2, 3 bought, the search stops at
      // 2.
      return position == std::ranges::find_if_not(items, wasPurchased);
  }
  return false;
}

bool LiveOpsAccount::Purchase(const OfferGroupInfo& offer, const StoreItem& item) {
  if (!CanPurchase(offer, item)) return false;
  // A Default group sells an item repeatedly, but its id is noted once.
  if (!WasPurchased(offer, item)) boughtItemIds.push_back(item.id);
  return true;
}

void LiveOpsAccount::Cohort::Describe(RecordFields& field) {
  field("test", test);
  field("variant", variant);
}

void LiveOpsAccount::Describe(RecordFields& field) {
  field("isNoAdsPurchased", profile.payments.isNoAdsPurchased);
  field("progressivePackPurchaseTime", profile.payments.progressivePackPurchaseTime);
  field("collectionEventCount", profile.events.collectionEventCount);
  field("progressiveOfferCount", profile.events.progressiveOfferCount);
  field("collectionEventBalance", profile.events.collectionEventBalance);
  field("level", level);
  field("sessionCount", sessionCount);
  field("cohorts", cohorts);
  field("runId", runId);
  field("groupId", groupId);
  field("isRunning", isRunning);
  field("endsAt", endsAt);
  field("boughtItemIds", boughtItemIds);
}

}  // namespace peel
