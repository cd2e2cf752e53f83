#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/live_ops_records.h"

namespace peel {

/// The keys at which a chest opens: the count of its first price entry, 0 with none.
int ChestPrice(const StoreItem& chest);

/// How many of the group's chests the balance has reached and the group has not sold.
int ClaimableChestCount(const OfferGroupInfo& group, int balance);

/// The stretch of the floating bar that the balance is in, between two chests' prices.
struct BarStretch {
  int start = 0;
  int end = 0;
  /// From 0 at the start to 1 at the end; 0 for a stretch of no length.
  float fill = 0;
};

/// Over the first three prices: from 0 to the first, from the first to the second, and then on to
/// the third. With fewer chests the last stretch there is fills up.
BarStretch FloatingBarStretch(std::span<const int> prices, int balance);

/// Where the balance puts the collection bar's slider, from 0 to 1: piecewise linear between the
/// chests, whatever their prices. `positions` are the chests' places along the bar, in the same
/// order as `targets`, their prices.
float CollectionSliderValue(std::span<const int> targets, std::span<const float> positions,
                            int balance);

/// Where the chests stand along the collection bar, from 0 to 1: at their checkpoints' x, in a
/// container `width` wide, and the last at the end. Chests past the last checkpoint are spread
/// evenly from it to the end.
std::vector<float> ChestPositions(std::span<const float> checkpointXs, float width,
                                  std::size_t chestCount);

/// The event's description as the first-time chain tells it, whose keys are gems: every lower-case
/// "key" becomes "gem", inside longer words too; a capitalised one stays.
std::string KeysToGems(std::string_view description);

}  // namespace peel
