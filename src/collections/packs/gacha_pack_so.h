#pragma once

#include <string_view>

#include "collections/packs/gacha_pack.h"

namespace peel {

/// How a kind of card pack is presented. The icons are sprite paths.
struct GachaPackSO {
  /// The presentation of a kind.
  static const GachaPackSO& Of(const GachaPack& pack) {
    return pack == GachaPack::Small ? Common : pack == GachaPack::Medium ? Rare : Epic;
  }
  GachaPack& PackType() const {
    return packType == 0 ? GachaPack::Small : packType == 1 ? GachaPack::Medium : GachaPack::Large;
  }

  std::string_view title;
  int packType = 0;           ///< 0 small, 1 medium, 2 large.
  int rewardItemsAmount = 0;  ///< The least that it holds.
  bool isSparkling = false;
  const char* iconPack = "";
  const char* iconPackShop = "";
  /// The two pieces that it is torn into.
  const char* iconPackTop = "";
  const char* iconPackBottom = "";

  static const GachaPackSO Common;
  static const GachaPackSO Rare;
  static const GachaPackSO Epic;
};

inline constexpr GachaPackSO GachaPackSO::Common{"Common Pack",
                                                 0,
                                                 3,
                                                 false,
                                                 "ui/packs/common",
                                                 "ui/packs/common",
                                                 "ui/cards/common-top",
                                                 "ui/cards/common-bottom"};
inline constexpr GachaPackSO GachaPackSO::Rare{
    "Rare Pack",           1, 5, false, "ui/packs/rare", "ui/packs/rare", "ui/cards/rare-top",
    "ui/cards/rare-bottom"};
inline constexpr GachaPackSO GachaPackSO::Epic{
    "Epic Pack",           2, 9, true, "ui/packs/epic", "ui/packs/epic", "ui/cards/epic-top",
    "ui/cards/epic-bottom"};

}  // namespace peel
