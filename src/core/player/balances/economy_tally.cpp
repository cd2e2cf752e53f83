/*
 * Tallies in memory what the player collects and consumes, and turns the tallies into analytics
 * products. The Count, Add and Consume methods feed two sets of counts, which the GetAccumulated
 * methods read. A flushing read also empties what it reports, so that the same amount is not
 * reported twice. Nothing is saved here, so unreported amounts end with the process.
 */
#include "core/player/balances/economy_tally.h"

#include <algorithm>
#include <utility>

#include "core/player/user_data_hooks.h"
#include "engine/base/math.h"

namespace peel {
namespace {

/// Amounts of one type of item by name, in the order in which they first came.
class ItemCounts {
 public:
  explicit ItemCounts(std::string_view type) : type(type) {}

  void Add(std::string_view name, int amount) {
    auto item = std::ranges::find(items, name, &AnalyticsItem::name);
    // A new item starts at 0 so that the addition below serves both cases. The insertion may move
    // the vector's storage, hence the iterator is taken from its result.
    if (item == items.end()) item = items.insert(item, {std::string(name), std::string(type), 0});
    item->amount = SaturatingAdd(item->amount, amount);
  }

  void ReportTo(AnalyticsProduct& product, bool isFlush) {
    // Appends, so several tallies can fill one product. The items are copied out before a flush
    // clears them.
    product.items.insert(product.items.end(), items.begin(), items.end());
    if (isFlush) items.clear();
  }

 private:
  // Only a view, so the type's name must outlive the tally; the names used below are literals.
  std::string_view type;
  std::vector<AnalyticsItem> items;
};

struct Counts {
  int keys = 0;
  int money = 0;
  ItemCounts powerups{"power_up"};
  ItemCounts gachaCards{"card"};
  ItemCounts specialItems{"souvenir"};
};

Counts collected;
Counts consumed;

// Clamps the amount to int, then the sum: 5,000,000,000 counts as 2,147,483,647, and more on top
// of that changes nothing.
void Increase(int& count, int64_t amount) { count = SaturatingAdd(count, SaturateToInt(amount)); }

int Take(int& count, bool isFlush) { return isFlush ? std::exchange(count, 0) : count; }

VirtualCurrency KeysCurrency(int amount) {
  // The name is chosen when the report is made, so keys collected before the setting changed are
  // reported under the new name.
  return {UserDataHooks::Get().isLinearFtueEnabled() ? "gem" : "key", "premium", amount};
}

VirtualCurrency MoneyCurrency(int amount) { return {"money", "money", amount}; }

}  // namespace

void EconomyTally::AddGachaCard(std::string_view displayName) {
  collected.gachaCards.Add(displayName, 1);
}

void EconomyTally::ConsumeGachaCard(std::string_view displayName, int value) {
  consumed.gachaCards.Add(displayName, value);
}

void EconomyTally::AddSpecialItem(std::string_view displayName) {
  collected.specialItems.Add(displayName, 1);
}

void EconomyTally::ConsumeSpecialItem(std::string_view displayName, int value) {
  consumed.specialItems.Add(displayName, value);
}

int EconomyTally::CollectedMoney() { return collected.money; }

AnalyticsProduct EconomyTally::GetAccumulatedProducts(bool isFlush) {
  AnalyticsProduct product;
  auto& currencies = product.virtualCurrencies;
  // A currency with nothing collected is left out, whereas the reports of consumed keys and money
  // keep an entry of 0.
  if (collected.keys > 0) currencies.push_back(KeysCurrency(Take(collected.keys, isFlush)));
  if (collected.money > 0) currencies.push_back(MoneyCurrency(Take(collected.money, isFlush)));
  collected.powerups.ReportTo(product, isFlush);
  collected.gachaCards.ReportTo(product, isFlush);
  collected.specialItems.ReportTo(product, isFlush);
  return product;
}

AnalyticsReward EconomyTally::GetAccumulatedRewards(std::string_view rewardName) {
  // Always flushes, so a second call straight after has the reward's name but no currencies or
  // items.
  return {std::string(rewardName), GetAccumulatedProducts(true)};
}

AnalyticsProduct EconomyTally::GetAccumulatedConsumedKeys() {
  // The exchange hands out the count and zeroes it in one step; the second pair of braces leaves
  // the items empty.
  return {{KeysCurrency(std::exchange(consumed.keys, 0))}, {}};
}

AnalyticsProduct EconomyTally::GetAccumulatedConsumedMoney() {
  return {{MoneyCurrency(std::exchange(consumed.money, 0))}, {}};
}

AnalyticsProduct EconomyTally::GetAccumulatedConsumedMoneyWithoutFlush() {
  return {{MoneyCurrency(consumed.money)}, {}};
}

AnalyticsProduct EconomyTally::GetAccumulatedConsumedGachaCards(bool isFlush) {
  AnalyticsProduct product;
  consumed.gachaCards.ReportTo(product, isFlush);
  return product;
}

AnalyticsProduct EconomyTally::GetAccumulatedConsumedProductToUpgradeSpecialItems() {
  // Takes the same money count as GetAccumulatedConsumedMoney, so whichever is called first
  // reports the amount and the other finds 0.
  AnalyticsProduct product = GetAccumulatedConsumedMoney();
  consumed.specialItems.ReportTo(product, true);
  return product;
}

void EconomyTally::ClearAccumulatedKeysAndItems() {
  // A fresh Counts also brings back the type names from its default initializers. Money is cleared
  // along with the keys and items.
  collected = {};
  consumed = {};
}

void EconomyTally::CountCollectedKeys(int64_t value) { Increase(collected.keys, value); }

void EconomyTally::CountConsumedKeys(int64_t value) { Increase(consumed.keys, value); }

void EconomyTally::CountCollectedMoney(int value) { Increase(collected.money, value); }

void EconomyTally::CountConsumedMoney(int value) { Increase(consumed.money, value); }

void EconomyTally::CountCollectedPowerup(PowerupType type, int amount) {
  collected.powerups.Add(ToLowerName(type), amount);
}

}  // namespace peel
