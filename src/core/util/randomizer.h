#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "core/enums.h"
#include "engine/base/random.h"

namespace peel {

/// Puts a list into a random order, each as likely as any other.
template <class T>
void Shuffle(std::vector<T>& list, Random& random = Random::Shared()) {
  for (size_t count = list.size(); count > 1; --count) {
    const auto picked = static_cast<size_t>(random.Range(0, static_cast<int>(count)));
    std::swap(list[picked], list[count - 1]);
  }
}

/// Draws one of several values, each with a chance in proportion to its weight.
template <class T>
class Randomizer {
 public:
  struct Item {
    T data;
    float weight;
  };

  void AddItem(Item item) { items.push_back(std::move(item)); }

  /// Removes the first item with this value, if there is one.
  void RemoveItem(const T& value) {
    const auto found = std::ranges::find(items, value, &Item::data);
    if (found != items.end()) items.erase(found);
  }

  /// A default value when nothing has any weight.
  T Get(Random& random = Random::Shared()) const {
    // Summed afresh: a running total would keep rounding crumbs of items long removed.
    float totalWeight = 0;
    for (const Item& item : items) totalWeight += item.weight;
    if (totalWeight == 0) return T();

    const float draw = random.Range(0.0f, totalWeight);
    float reached = 0;
    for (const Item& item : items) {
      reached += item.weight;
      if (draw < reached) return item.data;
    }
    return items.back().data;
  }

 private:
  std::vector<Item> items;
};

/// A power-up to give as a reward, each equally likely. The bookmark is available once it is
/// switched on and its tutorial is completed.
inline PowerupType GetRandomPowerupReward(bool isBookmarkAvailable,
                                          Random& random = Random::Shared()) {
  constexpr PowerupType Rewards[] = {PowerupType::Hint, PowerupType::Compass,
                                     PowerupType::Bookmark};
  return Rewards[random.Range(0, isBookmarkAvailable ? 3 : 2)];
}

}  // namespace peel
