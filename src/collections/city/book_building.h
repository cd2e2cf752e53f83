#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/node.h"

namespace peel {

class StickerBuilding;
class UpgradeStickerUIBuilding;

/// A city as the player builds it: its buildings, each with its levels and its upgrade button.
/// The city's progress is the upgrade index of each building, in the order of `StickerSets`.
class BookBuilding : public Component {
 public:
  /// One level of a building. Level 0 is the bought building.
  struct StickerUpgrade {
    std::string sprite;  ///< Its picture; the name also names the building's mission.
    int cost = 0;        ///< The money that reaches this level.
  };
  struct StickerSet {
    std::vector<StickerUpgrade> stickerUpgrades;
    Ref<StickerBuilding> stickerBuilding;
  };

  std::vector<StickerSet>& StickerSets() { return stickerSets; }
  const std::vector<StickerSet>& StickerSets() const { return stickerSets; }
  size_t StickerSetCount() const { return stickerSets.size(); }
  /// The page's size, which the city screen lays out around.
  Vec2 MainBackgroundSize() const { return mainBackgroundSize; }

  /// Replaces every building's costs with one table: level j of each costs `costs[j]`. The caller
  /// has checked that every building has that many levels.
  void ReplaceCosts(std::span<const int> costs);

  /// Adds a building of these levels below `parent`, which shows it, and its set.
  StickerBuilding& AddBuilding(Node& parent, std::vector<StickerUpgrade> levels);
  void SetMainBackgroundSize(Vec2 size) { mainBackgroundSize = size; }

 private:
  std::vector<StickerSet> stickerSets;
  Vec2 mainBackgroundSize{0};
};

/// A building of the city, which money buys and then raises a level at a time.
class StickerBuilding : public Component {
 public:
  StickerBuilding(BookBuilding& book, int stickerIndexInBook);

  int StickerLevelIndex() const { return stickerLevelIndex; }
  /// Restores a saved level, within the building's own; -1 is not bought.
  void SetStickerLevelIndex(int index);
  int StickerIndexInBook() const { return stickerIndexInBook; }
  std::span<const BookBuilding::StickerUpgrade> StickerUpgrades() const;

  bool IsBought() const { return stickerLevelIndex >= 0; }
  bool IsMaxLevel() const;
  /// Null at the top level.
  const BookBuilding::StickerUpgrade* GetNextStickerUpgrade() const;
  /// Only once bought.
  const BookBuilding::StickerUpgrade& CurrentStickerUpgrade() const;
  const std::string& BaseSprite() const { return CurrentStickerUpgrade().sprite; }
  /// Not at the top, and the player has the next level's price.
  bool CanUpgrade() const;

  /// Buys or raises the building, takes its price, adds a badge and tells the city. Does nothing
  /// unless CanUpgrade.
  void Upgrade();
  void SetToMaxLevel();

  /// Lifts its picture above an onboarding step's overlay, and puts it back.
  void SetSortingOrder(int order);
  void ResetSortingOrder();

  /// The picture of the building changed: it was bought, raised or restored.
  Signal<> onLevelChanged;
  /// The player has just bought or raised it, which its picture celebrates.
  Signal<> onUpgraded;

 private:
  Ref<BookBuilding> book;
  int stickerIndexInBook;
  int stickerLevelIndex = -1;
};

/// The button below a building: its next price and how far it has come. A tap buys the next
/// level, or asks for money when the player lacks it.
class UpgradeStickerUIBuilding : public Component {
 public:
  void Init(StickerBuilding& building);
  Ref<StickerBuilding> Building() const { return stickerBuilding; }

  /// The price that the button shows: the next level's, or the current one's at the top.
  int ShownCost() const;
  /// Hidden once the building is at its top level.
  bool IsShown() const;
  /// What the linear flow's bar shows: 0.19 of its length for each level reached.
  float BarFill() const;
  /// For each of `indicatorCount` lights, whether it is lit; a light beyond the levels is hidden.
  enum class Indicator { Hidden, Off, On };
  Indicator IndicatorAt(int index) const;

  /// The tap.
  void UpgradeSticker();

  /// Lifts it above an onboarding step's overlay, and puts it back.
  void SetSortingOrder(int order);
  void ResetSortingOrder();

  /// After each purchase through this button, with whether the building reached its top.
  Signal<bool> OnUpgrade;
  /// The shown price or progress changed.
  Signal<> onChanged;

 private:
  Ref<StickerBuilding> stickerBuilding;
};

}  // namespace peel
