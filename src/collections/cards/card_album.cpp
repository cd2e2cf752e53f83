/*
 * Answers what the player owns and can still gain by joining the fixed catalogue of sets with the
 * saved record. The constructor indexes the sets by city and by linear level, and Adopt then takes
 * in a record and lines it up with those sets. A query that takes a plain level goes through
 * SetsByKey, so a feature flag read at each call decides which index that level belongs to. The
 * indexes hold pointers into the catalogue, which is const and lives as long as the album.
 */
#include "collections/cards/card_album.h"

#include <algorithm>

#include "core/player/user_data.h"
#include "menus/linear/linear_ftue_books_controller.h"
#include "shell/application/feature_flags.h"

namespace peel {
namespace {

constexpr int MaxLevel = SpecialItemSO::MAX_LEVEL;

// Gives a pointer to const for a const list and a mutable one otherwise, so one template serves
// both overloads of each Find method. Null means that no entry has the id.
template <class Entries>
auto* FindById(Entries& entries, std::string_view id) {
  const auto found = std::ranges::find_if(entries, [id](auto& entry) { return entry.id == id; });
  return found == entries.end() ? nullptr : &*found;
}

/// The level that names the set of a card, a souvenir or a saved entry.
int64_t KeyOf(const auto& member) {
  return FeatureFlags::IsUseLinerLevelProgressionGacha() ? member.linearLevel : member.cityLevel;
}

// Saved entries carry both levels, so KeyOf can answer for them whichever way the flag is set.
void CopyLevels(const GachaConfigSO& set, auto& entry) {
  entry.cityLevel = set.cityLevel;
  entry.linearLevel = set.linearLevel;
}

}  // namespace

// The loops below run over the member and not over `content`, which has been moved from; pointers
// to its elements would be of no use.
CardAlbum::CardAlbum(GachaCatalogue content) : catalogue(std::move(content)) {
  for (const GachaConfigSO& set : catalogue.sets) {
    setsByCity[set.cityLevel] = &set;
    setsByLinearLevel[set.linearLevel] = &set;
    specialItemInstances[set.specialItemSO.type] =
        SpecialItem::CreateInstance(set.specialItemSO, 1);
  }
  // A std::map is walked in ascending key order, which leaves linearLevels sorted.
  // GetNextGachaLinearLevel and ForeachLinearLevelAction depend on that.
  for (const auto& [level, set] : setsByLinearLevel) linearLevels.push_back(level);
}

void CardAlbum::Adopt(GachaInfo record) {
  gachaInfo = std::move(record);
  // Levels index the table of costs, so one that a damaged save holds must not get through.
  for (ItemData& item : gachaInfo.collectedSpecialItems)
    item.level = Clamp(item.level, 1, MaxLevel);
  // The catalogue decides the levels: those in the save are overwritten for each id that a set
  // still has. Entries with an unknown id stay in the record with the levels they were saved with.
  for (const GachaConfigSO& set : catalogue.sets) {
    for (const CardCollectionSO& card : set.cardCollectionSOList) {
      if (CardData* entry = FindCollectedCard(card.id)) CopyLevels(set, *entry);
    }
    ItemData* item = FindCollectedSpecialItem(set.specialItemSO.id);
    if (item) CopyLevels(set, *item);
    // A souvenir missing from the record is passed level 1 instead of being skipped, so a level
    // from an earlier record does not linger. This must follow the clamping above.
    specialItemInstances.at(set.specialItemSO.type)->UpgradeToLevel(item ? item->level : 1);
  }
}

// ---- The sets

const CardAlbum::SetsByLevel& CardAlbum::SetsByKey() const {
  return FeatureFlags::IsUseLinerLevelProgressionGacha() ? setsByLinearLevel : setsByCity;
}

// Outside the linear chain the largest int64_t is returned, so the callers' test `level <=
// reached` holds for every set and they need no second branch.
int64_t CardAlbum::LastReachedLevel() {
  if (!FeatureFlags::IsUseLinerLevelProgressionGacha()) return INT64_MAX;
  return LinearFtueBooksController::GetCurrentLinearLevel();
}

const GachaConfigSO* CardAlbum::FindSetOfItem(std::string_view id) const {
  for (const GachaConfigSO& set : catalogue.sets) {
    if (set.specialItemSO.id == id) return &set;
  }
  return nullptr;
}

// With levels 1, 5 and 9 and 5 books completed, 1 is skipped as the first, 5 is not above 5, and 9
// is returned. With none completed the answer is 5, not 1. An empty list never enters the loop, so
// front() is not called on it.
int64_t CardAlbum::GetNextGachaLinearLevel() const {
  const int completed = LinearFtueBooksController::TotalCompletedLinearLevels();
  for (const int64_t level : linearLevels) {
    if (level != linearLevels.front() && level > completed) return level;
  }
  return -1;
}

void CardAlbum::ForeachLinearLevelAction(const std::function<void(int64_t)>& action,
                                         bool shouldStop) const {
  const int current = LinearFtueBooksController::GetCurrentLinearLevel();
  for (const int64_t level : linearLevels) {
    if (level <= current) action(level);
    // This stands outside the test above, so with shouldStop only the lowest level is looked at.
    // If that one is not reached, no later one is either, as the levels ascend.
    if (shouldStop) return;
  }
}

// ---- Cards

const CardAlbum::CardData* CardAlbum::FindCollectedCard(std::string_view id) const {
  return FindById(gachaInfo.collectedCards, id);
}

CardAlbum::CardData* CardAlbum::FindCollectedCard(std::string_view id) {
  return FindById(gachaInfo.collectedCards, id);
}

// A repeat only raises the quantity, which stops at the limit of its type instead of overflowing,
// and leaves isNew as it was. A first copy appends an entry, which can move the others and so
// invalidates pointers from FindCollectedCard.
void CardAlbum::AddCard(const CardCollectionSO& card) {
  if (CardData* entry = FindCollectedCard(card.id)) {
    entry->quantity = SaturatingAdd(entry->quantity, 1);
    return;
  }
  gachaInfo.collectedCards.push_back({.id = card.id,
                                      .cityLevel = card.cityLevel,
                                      .quantity = 1,
                                      .isNew = true,
                                      .linearLevel = card.linearLevel});
}

// An entry with a quantity of 0 does not count, so a card can be found in the record and still not
// be held.
int CardAlbum::CountHeldCards(const GachaConfigSO& set) const {
  return static_cast<int>(std::ranges::count_if(set.cardCollectionSOList, [this](const auto& card) {
    const CardData* entry = FindCollectedCard(card.id);
    return entry && entry->quantity > 0;
  }));
}

int CardAlbum::GetUnlockedCardCollectionsCount(int64_t level) const {
  return CountHeldCards(GetGachaConfig(level));
}

// The comparison works because the reader of the catalogue refuses a set that has any other number
// of cards.
bool CardAlbum::IsAllCardsCollected(int64_t level) const {
  return GetUnlockedCardCollectionsCount(level) == GachaConfigSO::CardCount;
}

bool CardAlbum::IsAnyCardCollected(int64_t level) const {
  return GetUnlockedCardCollectionsCount(level) > 0;
}

bool CardAlbum::IsAnyCardCollectedLinearLevel(int64_t linearLevel) const {
  return CountHeldCards(*setsByLinearLevel.at(linearLevel)) > 0;
}

bool CardAlbum::HasCollectedNewCard(int64_t level) const {
  return std::ranges::any_of(GetGachaConfig(level).cardCollectionSOList, [this](const auto& card) {
    const CardData* entry = FindCollectedCard(card.id);
    return entry && entry->isNew;
  });
}

int CardAlbum::GetTotalCollectedCardsCount() const {
  const int64_t reached = LastReachedLevel();
  int count = 0;
  for (const auto& [level, set] : SetsByKey()) count += level <= reached ? CountHeldCards(*set) : 0;
  return count;
}

// The first in key order, so the lowest level among the complete sets.
int64_t CardAlbum::GetCompletedCardSetLevel() const {
  for (const auto& [level, set] : SetsByKey()) {
    if (CountHeldCards(*set) == GachaConfigSO::CardCount) return level;
  }
  return -1;
}

// Suppose the upgrade entries need 0, 2, 3, 4 and 5 points, 14 in all. Without the souvenir the
// card needs 15 copies, one of them for assembling. With the souvenir at level 2 and 3 points
// saved, 12 are still needed from there, so 9 copies are enough.
bool CardAlbum::IsCollectedCardCollectionMaxQuantity(const CardCollectionSO& card) const {
  const CardData* entry = FindCollectedCard(card.id);
  if (!entry) return false;
  const ItemData* item = ItemOf(GetGachaConfig(KeyOf(card)));
  // One copy goes into assembling the souvenir.
  if (!item) return entry->quantity > TotalCardCountForUpgradeMaxLevel();
  return CanReachMaxLevel(item, entry->quantity);
}

// Either reason is enough: the souvenir's points already reach the top, whichever card is drawn,
// or the copies of this one card would take it there.
bool CardAlbum::IsCompensateCardCollection(const CardCollectionSO& card) const {
  return IsSpecialItemCanBeMaxLevel(KeyOf(card)) || IsCollectedCardCollectionMaxQuantity(card);
}

// ---- Souvenirs

const CardAlbum::ItemData* CardAlbum::FindCollectedSpecialItem(std::string_view id) const {
  return FindById(gachaInfo.collectedSpecialItems, id);
}

CardAlbum::ItemData* CardAlbum::FindCollectedSpecialItem(std::string_view id) {
  return FindById(gachaInfo.collectedSpecialItems, id);
}

const CardAlbum::ItemData* CardAlbum::ItemOf(const GachaConfigSO& set) const {
  return FindCollectedSpecialItem(set.specialItemSO.id);
}

const std::shared_ptr<SpecialItem>& CardAlbum::GetSpecialItemInstance(int64_t level) const {
  return specialItemInstances.at(GetGachaConfig(level).specialItemSO.type);
}

bool CardAlbum::IsSpecialItemCollected(int64_t level) const {
  return ItemOf(GetGachaConfig(level)) != nullptr;
}

bool CardAlbum::IsSpecialItemCollectedLinearLevel(int64_t linearLevel) const {
  return ItemOf(*setsByLinearLevel.at(linearLevel)) != nullptr;
}

bool CardAlbum::IsSpecialItemMaxLevel(int64_t level) const {
  const ItemData* item = ItemOf(GetGachaConfig(level));
  return item && item->level == MaxLevel;
}

bool CardAlbum::IsSpecialItemCanBeMaxLevel(int64_t level) const {
  return CanReachMaxLevel(ItemOf(GetGachaConfig(level)), 0);
}

// `extraPoints` are points not yet credited, such as copies still held as cards. Null stands for a
// souvenir that is not assembled, which cannot reach any level. The sum saturates, so a huge saved
// quantity cannot wrap round to a negative one.
bool CardAlbum::CanReachMaxLevel(const ItemData* item, int extraPoints) const {
  if (!item) return false;
  return item->level == MaxLevel || SaturatingAdd(item->upgradeQuantity, extraPoints) >=
                                        GetSpecialItemUpgradeQuantityToMaxLevel(item->level);
}

bool CardAlbum::HasUpgradedSouvenir() const {
  return std::ranges::any_of(CollectedSpecialItems(), [](auto& item) { return item.level > 1; });
}

// Entry k leads from level k to the next, so the sum runs from the current level up to the one
// below the top. Level 0 takes in entry 0 as well and gives the full total; a negative level
// counts as 0, and the top level gives 0.
int CardAlbum::GetSpecialItemUpgradeQuantityToMaxLevel(int specialItemLevel) const {
  int quantity = 0;
  for (int level = std::max(specialItemLevel, 0); level < MaxLevel; ++level) {
    quantity += UpgradeConfigs()[static_cast<size_t>(level)].requiredQuantity;
  }
  return quantity;
}

bool CardAlbum::CanUpgrade(const ItemData* item) const {
  // The top level has to be turned away before the lookup below, since the table ends with the
  // entry for the level beneath it.
  if (!item || item->level == MaxLevel) return false;
  const SpecialItem::UpgradeConfig& cost = UpgradeConfigs()[static_cast<size_t>(item->level)];
  return item->upgradeQuantity >= cost.requiredQuantity && UserData::Money() >= cost.price;
}

bool CardAlbum::CanUpgradeSpecialItem(int64_t level) const {
  return CanUpgrade(ItemOf(GetGachaConfig(level)));
}

bool CardAlbum::IsUpgradeSpecialItemAvailable() const {
  const int64_t reached = LastReachedLevel();
  // Sets beyond the player's place in the linear chain are passed over, even if their souvenir
  // could be paid for.
  return std::ranges::any_of(SetsByKey(), [&](const auto& entry) {
    return entry.first <= reached && CanUpgrade(ItemOf(*entry.second));
  });
}

int64_t CardAlbum::UpgradableCollectedSpecialItemsLevel() const {
  for (const ItemData& item : CollectedSpecialItems()) {
    // A souvenir that no set has is skipped: Adopt does not refresh its levels, so KeyOf could
    // name a set that does not exist. The order is that of the record, not of the levels.
    if (FindSetOfItem(item.id) && CanUpgrade(&item)) return KeyOf(item);
  }
  return 0;
}

}  // namespace peel
