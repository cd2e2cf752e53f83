#pragma once

#include <memory>
#include <string>
#include <vector>

#include "collections/items/perks.h"
#include "core/enums.h"

namespace peel {

class Sprite;

/// The souvenir that a set of cards assembles into.
struct SpecialItemSO {
  static constexpr int MAX_LEVEL = 5;

  std::string id;  ///< Its key in the save.
  std::string displayName;
  std::shared_ptr<const Sprite> icon;
  SpecialItemType type = SpecialItemType::Hotdog;
  int64_t cityLevel = 0;
  int64_t linearLevel = 0;
  Perks basePerks;  ///< At level 1.
};

/// A souvenir at some level. Each kind has its own perks, which grow with the level.
class SpecialItem {
 public:
  /// The cost of one level.
  struct UpgradeConfig {
    int requiredQuantity = 0;
    int64_t price = 0;
  };

  /// Null for a type that does not exist.
  static std::shared_ptr<SpecialItem> CreateInstance(const SpecialItemSO& specialItemSo, int level);

  explicit SpecialItem(SpecialItemSO data) : data(std::move(data)), perks(this->data.basePerks) {}
  virtual ~SpecialItem() = default;

  int Level() const { return level; }
  /// Both stop at the top level.
  void Upgrade() { UpgradeToLevel(level + 1); }
  void UpgradeToLevel(int newLevel);
  /// The cost of the next level; nothing at the top.
  UpgradeConfig UpgradeConfiguration() const;

  /// A line for each perk.
  virtual std::vector<std::string> PositivePerksDescription() const = 0;
  virtual std::vector<std::string> NegativePerksDescription() const { return {}; }

  const SpecialItemSO data;
  /// At the current level.
  Perks perks;

 private:
  /// Changes the kind's own perks, which hold their base values, by that many level-ups.
  virtual void SetPerksStatus(int levelUps) = 0;

  int level = 1;
};

}  // namespace peel
