#pragma once

#include "core/util/big_integer.h"
#include "engine/base/math.h"

namespace peel {

class GameController;
class StickerPiece;

/// What a right move has earned, already stored: the stars of its mark and the sticker's money.
struct StickerPay {
  int multiplier = 1;
  BigInteger money;
};

/// What happens when a sticker goes into its slot: the peel, the mark, the money, whatever the
/// sticker reveals, the count, the next deal, and at last the win.
class Placement {
 public:
  explicit Placement(GameController& level) : level(level) {}
  ~Placement();
  Placement(const Placement&) = delete;
  Placement& operator=(const Placement&) = delete;

  /// A loose piece with that sticker's die-cut.
  StickerPiece& SpawnStickerPiece(int stickerIndex, bool playSound) const;

  /// The fill that the player earned.
  void SetStickerSlotToFilled(StickerPiece& piece, int stickerIndex, bool animate);
  /// The silent fill of the set-up. In the Reverse mechanic the piece only lies on its slot.
  void SetStickerSlotToFilledDirectly(StickerPiece& piece, int stickerIndex);
  /// The same with a new piece.
  void PlaceDirectly(int stickerIndex);

  /// Stores the money and the stars of a right move. The stars are announced when they land.
  StickerPay PayForSticker(int multiplier) const;
  /// How many stars a mark is worth now.
  static int MarkMultiplier();
  void SpawnMark(bool isCorrect, Vec2 worldPosition, const StickerPay& pay) const;
  /// Pays for a right move, with its mark, sound and haptic.
  void Celebrate(Vec2 worldPosition, int comboMultiplier) const;
  void HandleSecretGift(int stickerIndex) const;

  // ---- The steps of a fill, for a level that fills otherwise

  /// Lays the piece on a slot, in its own colours but not yet shown.
  void Attach(StickerPiece& piece, int slotIndex) const;
  /// Swaps the slot's outline for the flat piece.
  void Settle(StickerPiece& piece, int slotIndex) const;
  /// Smooths the piece on, and then does all that follows from it, showing what it has paid.
  void AnimateStickerPeelEffect(StickerPiece& piece, int slotIndex, StickerPay pay = {});
  void HandleMovingSticker(int stickerIndex, bool withDelay) const;
  /// Whether some slots stay hidden until the sticker that reveals them is placed.
  bool RevealsBySticker() const;

 private:
  void Land(StickerPiece& piece, int slotIndex, int comboMultiplier, bool wasPeeled,
            const StickerPay& pay);
  void Celebrate(Vec2 worldPosition, int comboMultiplier, const StickerPay& pay) const;
  /// Keeps money off the counters until its coins set off (sign +1), or lets it go (-1).
  void HoldBack(const BigInteger& money, int sign);
  void StartLoopOrInvitation(int stickerIndex) const;
  void Reveal(int stickerIndex, bool animate) const;
  void Count(int stickerIndex);
  void DealOrWin();

  GameController& level;
  /// Paid for pieces that are still being smoothed on, whose coins have not set off yet.
  BigInteger moneyStillPeeling;
};

}  // namespace peel
