#pragma once

#include <optional>
#include <string>

#include "core/util/big_integer.h"

namespace peel {

class GameController;

/// What the equipped souvenir does inside a level.
// Not yet built: every operation here gives the neutral answer.
class SpecialItemPerks {
 public:
  explicit SpecialItemPerks(GameController& /*level*/) {}

  /// Its display name, if one is equipped.
  std::optional<std::string> EquippedItemName() const { return std::nullopt; }

  void InitializeSpecialItemPerks() {}
  void HandleApplyGetBooserPlacedStickerPerk(bool /*incrementStickerCount*/) {}
  void HandleBonusMoneyPerk(bool /*incrementStickerCount*/) {}
  /// What is left of one sticker's pay.
  BigInteger HandleReduceCashPerStickerPerk(const BigInteger& money) const { return money; }
};

}  // namespace peel
