#pragma once

#include <memory>
#include <string>
#include <vector>

#include "collections/items/special_item.h"
#include "core/theme/theme.h"

namespace peel {

class JsonReader;
class RewardSO;

/// One collectable card.
struct CardCollectionSO {
  std::string id;  ///< Its key in the save.
  std::string displayName;
  std::shared_ptr<const Sprite> iconMain;
  /// These three are its set's.
  int64_t cityLevel = 0;
  int64_t linearLevel = 0;
  ui::Tone tone = ui::tone::Sky;
};

struct CityTheme {
  std::shared_ptr<const Sprite> cityIcon;
  std::shared_ptr<const Sprite> iconSpecialItem;
  ui::Tone tone = ui::tone::Sky;
};

/// A city's set of cards, and the souvenir that they assemble into.
struct GachaConfigSO {
  static constexpr int CardCount = 9;

  std::string title;
  int64_t cityLevel = 0;
  /// The place in the linear chain of books at which it opens, when cards follow that chain.
  int64_t linearLevel = 0;
  CityTheme cityTheme;
  std::vector<CardCollectionSO> cardCollectionSOList;
  SpecialItemSO specialItemSO;
};

/// A card as it came out of a pack.
struct GachaCard {
  const CardCollectionSO* data = nullptr;
  /// The player held it before the draw.
  bool isDuplicated = false;
  /// What was paid in its place, when its souvenir has no more use for it.
  std::shared_ptr<const RewardSO> compensation{};
};

/// The card sets and the cost of souvenir levels, as the content has them.
struct GachaCatalogue {
  static constexpr const char* File = "collections/cards.json";

  /// Throws DataError.
  static GachaCatalogue Read(const JsonReader& data);

  std::vector<GachaConfigSO> sets;
  /// Entry k raises a souvenir from level k to the next.
  std::vector<SpecialItem::UpgradeConfig> upgradeConfigs;
};

}  // namespace peel
