#pragma once

#include "engine/base/math.h"

namespace peel {

class GameController;
class StickerPiece;

/// What happens when a sticker goes into its slot: the peel, the mark, the money, whatever the
/// sticker reveals, the count, the next deal, and at last the win.
class Placement {
 public:
  explicit Placement(GameController& level) : level(level) {}

  /// A loose piece with that sticker's die-cut.
  StickerPiece& SpawnStickerPiece(int stickerIndex, bool playSound) const;

  /// The fill that the player earned.
  void SetStickerSlotToFilled(StickerPiece& piece, int stickerIndex, bool animate);
  /// The silent fill of the set-up. In the Reverse mechanic the piece only lies on its slot.
  void SetStickerSlotToFilledDirectly(StickerPiece& piece, int stickerIndex);
  /// The same with a new piece.
  void PlaceDirectly(int stickerIndex);

  void SpawnMark(bool isCorrect, Vec2 worldPosition, int multiplier) const;
  /// The mark, sound and haptic of a right move.
  void Celebrate(Vec2 worldPosition, int comboMultiplier) const;
  void HandleSecretGift(int stickerIndex) const;

  // ---- The steps of a fill, for a level that fills otherwise

  /// Lays the piece on a slot, in its own colours but not yet shown.
  void Attach(StickerPiece& piece, int slotIndex) const;
  /// Swaps the slot's outline for the flat piece.
  void Settle(StickerPiece& piece, int slotIndex) const;
  /// Smooths the piece on, and then does all that follows from it.
  void AnimateStickerPeelEffect(StickerPiece& piece, int slotIndex);
  void HandleMovingSticker(int stickerIndex, bool withDelay) const;
  /// Whether some slots stay hidden until the sticker that reveals them is placed.
  bool RevealsBySticker() const;

 private:
  void Land(StickerPiece& piece, int slotIndex, int comboMultiplier, bool wasPeeled);
  void StartLoopOrInvitation(int stickerIndex) const;
  void Reveal(int stickerIndex, bool animate) const;
  void Count(int stickerIndex);
  void DealOrWin();

  GameController& level;
};

}  // namespace peel
