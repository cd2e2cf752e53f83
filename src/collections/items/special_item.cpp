/*
 * Gives each kind of souvenir a class that knows how its perks change with the level and how to
 * word them. CreateInstance picks the class and sets the level; UpgradeToLevel starts from the
 * base perks and lets the kind apply its change for the levels above the first. The descriptions
 * read the resulting perks, so they show the values of the current level.
 */
#include "collections/items/special_item.h"

#include <fmt/core.h>

#include "collections/gacha_collections_controller.h"
#include "core/util/number_format.h"
#include "core/util/time_format.h"
#include "engine/base/log.h"

namespace peel {
namespace {

using Lines = std::vector<std::string>;

/// What a level adds to a time, or takes off a penalty.
float FractionalGain(int levelUps) { return static_cast<float>(levelUps) * 0.2f; }

/// Rounded, since steps of 0.2 leave crumbs in a float.
std::string Decimal(float value) { return FormatUpToTwoDecimals(static_cast<double>(value)); }

class HotdogSpecialItem : public SpecialItem {
 public:
  using SpecialItem::SpecialItem;

  Lines PositivePerksDescription() const override {
    return {fmt::format("Place {} stickers to get a booster",
                        perks.positivePerks.getBoosterPlacedStickerCount)};
  }
  Lines NegativePerksDescription() const override {
    return {fmt::format("-{}% money per sticker place",
                        Decimal(perks.negativePerks.reduceMoneyPerStickerPercentage))};
  }

 private:
  void SetPerksStatus(int levelUps) override {
    // Fewer stickers are needed at higher levels: two level-ups turn a base of 30 into 28, and a
    // penalty of 2% into 1.6%. The base count must exceed the possible level-ups, since a perk at
    // 0 no longer acts.
    perks.positivePerks.getBoosterPlacedStickerCount -= levelUps;
    perks.negativePerks.reduceMoneyPerStickerPercentage -= FractionalGain(levelUps);
  }
};

class PerfumeSpecialItem : public SpecialItem {
 public:
  using SpecialItem::SpecialItem;

  Lines PositivePerksDescription() const override {
    return {fmt::format("+{}s compass timer", Decimal(perks.positivePerks.addCompassTimer))};
  }

 private:
  void SetPerksStatus(int levelUps) override {
    perks.positivePerks.addCompassTimer += FractionalGain(levelUps);
  }
};

class KitsuneSpecialItem : public SpecialItem {
 public:
  using SpecialItem::SpecialItem;

  Lines PositivePerksDescription() const override {
    // The perk is kept in minutes but formatted from seconds: 45 minutes become 2700.
    const int64_t seconds = perks.positivePerks.getMoneyOffline.offlineMinute * 60;
    return {fmt::format("Get money while offline ({})",
                        LongExtensions::ToCustomSimplifiedTimeFormat(seconds, true))};
  }
  Lines NegativePerksDescription() const override {
    return {fmt::format("-{}s compass timer", Decimal(perks.negativePerks.reduceCompassTimer))};
  }

 private:
  static constexpr int MinutesPerLevel = 15;

  void SetPerksStatus(int levelUps) override {
    // Two level-ups turn 60 minutes into 90, and a penalty of 1 second into 0.6.
    perks.positivePerks.getMoneyOffline.offlineMinute += MinutesPerLevel * levelUps;
    perks.negativePerks.reduceCompassTimer -= FractionalGain(levelUps);
  }
};

class TeapotSpecialItem : public SpecialItem {
 public:
  using SpecialItem::SpecialItem;

  Lines PositivePerksDescription() const override {
    const auto& bonus = perks.positivePerks.bonusCashStickerPlaced;
    return {fmt::format("Place {} stickers and get money {}", bonus.placedStickerCount,
                        bonus.cashAmount)};
  }

 private:
  static constexpr int CashPerLevel = 50;

  void SetPerksStatus(int levelUps) override {
    // Only the payout grows, from 100 to 200 after two level-ups; the number of stickers to place
    // stays at its base.
    perks.positivePerks.bonusCashStickerPlaced.cashAmount += CashPerLevel * levelUps;
  }
};

class ChiliCrabSpecialItem : public SpecialItem {
 public:
  using SpecialItem::SpecialItem;

  Lines PositivePerksDescription() const override {
    return {
        fmt::format("Use {} hints to get extra hint", perks.positivePerks.extraHintUsedHintCount)};
  }

 private:
  void SetPerksStatus(int levelUps) override {
    // A lower count is the better perk: 5 hints become 3 after two level-ups.
    perks.positivePerks.extraHintUsedHintCount -= levelUps;
  }
};

std::shared_ptr<SpecialItem> MakeKind(const SpecialItemSO& data) {
  switch (data.type) {
    case SpecialItemType::Hotdog:
      return std::make_shared<HotdogSpecialItem>(data);
    case SpecialItemType::Perfume:
      return std::make_shared<PerfumeSpecialItem>(data);
    case SpecialItemType::Kitsune:
      return std::make_shared<KitsuneSpecialItem>(data);
    case SpecialItemType::Teapot:
      return std::make_shared<TeapotSpecialItem>(data);
    case SpecialItemType::ChiliCrab:
      return std::make_shared<ChiliCrabSpecialItem>(data);
  }
  // Reached only when the type matches none of the cases above, as each of them returns.
  LogError("Special item not found");
  return nullptr;
}

}  // namespace

std::shared_ptr<SpecialItem> SpecialItem::CreateInstance(const SpecialItemSO& specialItemSo,
                                                         int level) {
  std::shared_ptr<SpecialItem> item = MakeKind(specialItemSo);
  // An unknown kind stays null and is handed on, so callers have to expect it.
  if (item) item->UpgradeToLevel(level);
  return item;
}

void SpecialItem::UpgradeToLevel(int newLevel) {
  // Levels out of range are pulled in, so 0 becomes 1 and the number of level-ups below is not
  // negative.
  level = Clamp(newLevel, 1, SpecialItemSO::MAX_LEVEL);
  // SetPerksStatus adjusts the perks in place, so without this reset a second call would add its
  // change on top of the first.
  perks = data.basePerks;
  SetPerksStatus(level - 1);
}

SpecialItem::UpgradeConfig SpecialItem::UpgradeConfiguration() const {
  // The top level has no next step, so an empty configuration is returned without touching the
  // table.
  if (level == SpecialItemSO::MAX_LEVEL) return {};
  // The current level is the index: the step from level 1 to 2 reads entry 1. The controller must
  // exist by then.
  return GachaCollectionsController::Instance()->UpgradeConfigs()[static_cast<size_t>(level)];
}

}  // namespace peel
