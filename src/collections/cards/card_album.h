#pragma once

#include <functional>
#include <map>
#include <string_view>

#include "collections/cards/gacha_config_so.h"
#include "core/player/records.h"

namespace peel {

/// The card sets, what the player owns of them, and all that follows from the two. Reached through
/// GachaCollectionsController.
///
/// A `level` names a set: its linear level while cards follow the linear chain of books, else its
/// city. One that names no set throws std::out_of_range.
class CardAlbum {
 public:
  using CardData = GachaInfo::CardCollectionData;
  using ItemData = GachaInfo::SpecialItemData;
  using SetsByLevel = std::map<int64_t, const GachaConfigSO*>;

  CardAlbum(const CardAlbum&) = delete;

  // ---- The sets

  const std::vector<GachaConfigSO>& GachaConfigSOList() const { return catalogue.sets; }
  const SetsByLevel& GachaConfigDict() const { return setsByCity; }
  const SetsByLevel& GachaConfigLinearLevelDict() const { return setsByLinearLevel; }
  const GachaConfigSO& GetGachaConfig(int64_t level) const { return *SetsByKey().at(level); }

  /// The sets' linear levels, ascending.
  const std::vector<int64_t>& GachaLinearLevel() const { return linearLevels; }
  /// The next of them to be completed, never the first; -1 when there is none.
  int64_t GetNextGachaLinearLevel() const;
  /// Visits those that the player has reached; with `shouldStop`, only the first.
  void ForeachLinearLevelAction(const std::function<void(int64_t)>& action,
                                bool shouldStop = false) const;

  // ---- Cards

  /// Null for a card that was never drawn. It lasts until the next draw.
  const CardData* FindCollectedCard(std::string_view id) const;
  CardData* FindCollectedCard(std::string_view id);

  int GetUnlockedCardCollectionsCount(int64_t level) const;
  bool IsAllCardsCollected(int64_t level) const;
  bool IsAnyCardCollected(int64_t level) const;
  bool IsAnyCardCollectedLinearLevel(int64_t linearLevel) const;
  bool HasCollectedNewCard(int64_t level) const;
  int GetTotalCollectedCardsCount() const;
  /// The first set of which every card is held; -1 when there is none.
  int64_t GetCompletedCardSetLevel() const;

  /// Whether the copies held already cover all that the card's souvenir can use.
  bool IsCollectedCardCollectionMaxQuantity(const CardCollectionSO& card) const;
  /// Whether drawing it would pay money instead.
  bool IsCompensateCardCollection(const CardCollectionSO& card) const;

  // ---- Souvenirs

  /// Null for one that is not assembled. It lasts until the next conversion.
  const ItemData* FindCollectedSpecialItem(std::string_view id) const;
  ItemData* FindCollectedSpecialItem(std::string_view id);
  const std::vector<ItemData>& CollectedSpecialItems() const {
    return gachaInfo.collectedSpecialItems;
  }

  /// One of each kind, assembled or not.
  const auto& SpecialItemInstances() const { return specialItemInstances; }
  const std::shared_ptr<SpecialItem>& GetSpecialItemInstance(int64_t level) const;

  bool IsSpecialItemCollected(int64_t level) const;
  bool IsSpecialItemCollectedLinearLevel(int64_t linearLevel) const;
  bool IsSpecialItemMaxLevel(int64_t level) const;
  /// It is at the top, or has the upgrade points to get there.
  bool IsSpecialItemCanBeMaxLevel(int64_t level) const;
  bool HasUpgradedSouvenir() const;

  const auto& UpgradeConfigs() const { return catalogue.upgradeConfigs; }
  int GetSpecialItemUpgradeQuantityToMaxLevel(int specialItemLevel) const;
  int TotalCardCountForUpgradeMaxLevel() const {
    return GetSpecialItemUpgradeQuantityToMaxLevel(0);
  }
  /// The player has both the upgrade points and the money.
  bool CanUpgradeSpecialItem(int64_t level) const;
  bool IsUpgradeSpecialItemAvailable() const;
  /// The set of the first assembled souvenir that can be upgraded; 0 when there is none.
  int64_t UpgradableCollectedSpecialItemsLevel() const;

 protected:
  explicit CardAlbum(GachaCatalogue catalogue);

  /// Replaces all that is owned, and brings the souvenirs to its levels.
  void Adopt(GachaInfo record);
  void AddCard(const CardCollectionSO& card);
  /// Null for an id that no set has.
  const GachaConfigSO* FindSetOfItem(std::string_view id) const;

  GachaInfo gachaInfo;

 private:
  const SetsByLevel& SetsByKey() const;
  /// In the linear chain, the player's place in it; else every set counts as reached.
  static int64_t LastReachedLevel();
  const ItemData* ItemOf(const GachaConfigSO& set) const;
  int CountHeldCards(const GachaConfigSO& set) const;
  bool CanReachMaxLevel(const ItemData* item, int extraPoints) const;
  bool CanUpgrade(const ItemData* item) const;

  const GachaCatalogue catalogue;
  SetsByLevel setsByCity;
  SetsByLevel setsByLinearLevel;
  std::vector<int64_t> linearLevels;
  std::map<SpecialItemType, std::shared_ptr<SpecialItem>> specialItemInstances;
};

}  // namespace peel
