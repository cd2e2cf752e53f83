#pragma once

#include <memory>
#include <string>

#include "store/packs/iap_pack_so.h"

namespace peel {

class RewardGachaPackSO;

enum class CurrencyType { Key = 0, Money = 1 };

/// A pack that is paid for inside the game, with keys or money.
struct CurrencyPackSO {
  /// The bundle's first card-pack reward, or null.
  const RewardGachaPackSO* GachaReward() const;
  bool HasGachaReward() const { return GachaReward() != nullptr; }
  SpritePtr IconItem() const;
  SpritePtr IconItemConfirmation() const;

  std::string title;  ///< What code and analytics know it by.
  std::string displayTitle;
  int price = 0;
  CurrencyType currencyType = CurrencyType::Key;
  bool isSparkling = false;
  bool isDailyOffer = false;
  std::string iconItem;  ///< A sprite path, like the one below.
  IAPPackSO::Bundle rewardBundle;
  IAPTagPackSO tag;

  // How the confirmation popup shows it.
  std::string iconItemConfirmation;
  Vec2 iconItemConfirmationScale{1, 1};
  bool useShadowConfirmation = false;
};

}  // namespace peel
