/*
 * Turns chest prices and a key balance into what the event's widgets draw: a count of claimable
 * chests, a stretch of the floating bar, a slider value and chest positions. The functions keep no
 * state, and both bars share Fraction for the part of a stretch that is done.
 */
#include "store/collection_event/collection_progress.h"

#include <algorithm>
#include <vector>

#include "platform/live_ops.h"

namespace peel {
namespace {

constexpr std::size_t FloatingBarChests = 3;

float Fraction(int from, int to, int balance) {
  // Two equal prices make a stretch of no length, which would divide by zero below.
  if (from == to) return 0;
  // Subtracting as doubles keeps large prices and balances from overflowing an int.
  const double done = (static_cast<double>(balance) - from) / (static_cast<double>(to) - from);
  return static_cast<float>(std::clamp(done, 0.0, 1.0));
}

}  // namespace

int ChestPrice(const StoreItem& chest) {
  return chest.price.items.empty() ? 0 : chest.price.items.front().count;
}

int ClaimableChestCount(const OfferGroupInfo& group, int balance) {
  return static_cast<int>(
      std::ranges::count_if(group.group->storeItems, [&](const StoreItem& chest) {
        return ChestPrice(chest) <= balance && !LiveOps::Get().WasItemPurchased(group, chest);
      }));
}

BarStretch FloatingBarStretch(std::span<const int> prices, int balance) {
  prices = prices.first(std::min(prices.size(), FloatingBarChests));
  BarStretch stretch;
  for (std::size_t i = 0; i < prices.size(); ++i) {
    stretch.start = i == 0 ? 0 : prices[i - 1];
    stretch.end = prices[i];
    // A balance equal to a price moves on to the next stretch: with 10, 30 and 60, a balance of 30
    // gives 30 to 60 at fill 0. At 60 or more the loop runs out on the last stretch, which is then
    // full.
    if (balance < prices[i]) break;
  }
  stretch.fill = Fraction(stretch.start, stretch.end, balance);
  return stretch;
}

float CollectionSliderValue(std::span<const int> targets, std::span<const float> positions,
                            int balance) {
  const std::size_t count = std::min(targets.size(), positions.size());
  float value = 0;
  for (std::size_t i = 0; i < count; ++i) {
    // Past the last target the slider rests at the last position used.
    if (targets[i] < balance) {
      value = positions[i];
      continue;
    }
    const int previousTarget = i == 0 ? 0 : targets[i - 1];
    const float previousPosition = i == 0 ? 0 : positions[i - 1];
    return previousPosition +
           (positions[i] - previousPosition) * Fraction(previousTarget, targets[i], balance);
  }
  return value;
}

std::vector<float> ChestPositions(std::span<const float> checkpointXs, float width,
                                  std::size_t chestCount) {
  std::vector<float> positions;
  const std::size_t placed = std::min(checkpointXs.size(), chestCount);
  for (std::size_t i = 0; i < placed; ++i) {
    positions.push_back(width > 0 ? std::clamp(checkpointXs[i] / width, 0.0f, 1.0f) : 0);
  }
  const float from = positions.empty() ? 0 : positions.back();
  const std::size_t unplaced = chestCount - placed;
  for (std::size_t i = 1; i <= unplaced; ++i) {
    // Four chests with checkpoints at 100 and 200 in a width of 400 stand at 0.25 and 0.5, then
    // 0.75 and 1.
    positions.push_back(from + (1 - from) * static_cast<float>(i) / static_cast<float>(unplaced));
  }
  if (!positions.empty()) positions.back() = 1;
  return positions;
}

std::string KeysToGems(std::string_view description) {
  constexpr std::string_view Key = "key";
  std::string text;
  text.reserve(description.size());
  for (std::size_t at = 0; at < description.size();) {
    // Only the source is scanned, never the text already written: "monkeys" gives "mongems".
    if (description.substr(at, Key.size()) == Key) {
      text += "gem";
      at += Key.size();
    } else {
      text += description[at++];
    }
  }
  return text;
}

}  // namespace peel
