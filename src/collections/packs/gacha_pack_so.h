#pragma once

#include <string_view>

namespace peel {

/// How a kind of card pack is presented.
// Not yet built: the kind's rules, and the pictures of the shop and of the opening.
struct GachaPackSO {
  std::string_view title;
  int packType = 0;  ///< 0 small, 1 medium, 2 large.
  bool isSparkling = false;
  const char* iconPack = "";  ///< A sprite path.

  static const GachaPackSO Common;
  static const GachaPackSO Rare;
  static const GachaPackSO Epic;
};

inline constexpr GachaPackSO GachaPackSO::Common{"Common Pack", 0, false, "ui/packs/common"};
inline constexpr GachaPackSO GachaPackSO::Rare{"Rare Pack", 1, false, "ui/packs/rare"};
inline constexpr GachaPackSO GachaPackSO::Epic{"Epic Pack", 2, true, "ui/packs/epic"};

}  // namespace peel
