#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/enums.h"
#include "core/player/records.h"
#include "core/util/big_integer.h"

namespace peel {

class GameController;

/// What the equipped souvenir does inside a level. Its counts carry on from level to level.
class SpecialItemPerks {
 public:
  explicit SpecialItemPerks(GameController& level) : level(level) {}

  /// Its display name, if one is equipped.
  std::optional<std::string> EquippedItemName() const;
  const PerksInfo& Info() const { return perksInfo; }
  /// None until one has been drawn.
  PowerupType NextBoosterReward() const;

  /// Loads the counts, which start over for another souvenir, and shows its widget.
  void InitializeSpecialItemPerks();
  /// These two share one count, so a souvenir with both would advance it twice for each sticker.
  void HandleApplyGetBooserPlacedStickerPerk(bool incrementStickerCount);
  void HandleBonusMoneyPerk(bool incrementStickerCount);
  void HandleExtraHintPerk(bool incrementHintUsedCount);
  /// What is left of one sticker's pay.
  BigInteger HandleReduceCashPerStickerPerk(const BigInteger& money) const;
  /// How long a compass runs, if a perk changes its usual time.
  static std::optional<float> CompassSeconds(float usualSeconds);

 private:
  /// Advances `count`; at `interval` it pays, and starts over.
  void Count(int& count, bool increment, int interval, const std::function<void()>& pay);
  void DrawNextBooster();
  void GrantBooster(PowerupType type) const;
  void GrantMoney(int64_t amount) const;

  GameController& level;
  PerksInfo perksInfo;
};

}  // namespace peel
