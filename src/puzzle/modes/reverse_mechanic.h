#pragma once

#include "engine/base/math.h"
#include "engine/routine/task.h"

namespace peel {

class GameController;
class StickerPiece;

/// Daily levels, played backwards: the page starts full, and the player finds each card's sticker
/// and peels it off. A slot counts as filled once its sticker has been found.
class ReverseMechanic {
 public:
  explicit ReverseMechanic(GameController& level) : level(level) {}

  void SetupReverseGameMechanic();
  /// Shows a new player what to tap, until the first peel.
  void OnFirstTimePlayReverseMechanic() const;

  /// A tap on a sticker, which counts when a card asks for it.
  void CheckIfPeeledStickerIsOnBoardUI(StickerPiece& piece, int stickerIndex);
  /// Records the sticker as found. The counter follows once its card has shown it.
  void PeelStickerBackToBoardUI(StickerPiece& piece, int stickerIndex, bool animate);
  /// A tap on the page that found nothing.
  void HandleIncorrectPeelSticker(Vec2 worldPosition) const;
  /// Whether the next deal is still waiting for a peel.
  bool IsPeeling() const { return animateSpawnStickersUIImmediateCount > 0; }

  Routine FinaleRoutine(float cameraDuration) const;

 private:
  void SetupReverseStickers() const;
  void SetupReverseBackground() const;

  bool DealsImmediately() const;
  void OnPeelStickerBackToBoardUI() const;
  void HandleReversePlaceSequence(StickerPiece& piece, int stickerIndex);
  void AnimateStickerTakeOutEffect(StickerPiece& piece, int stickerIndex) const;
  void HandleCorrectPeelSticker(StickerPiece& piece) const;
  void HandleShowStickerUIAfterTapping(int stickerIndex);
  void HandleReverseNextSticker(int stickerIndex);

  GameController& level;
  int runningSequences = 0;
  int animateSpawnStickersUIImmediateCount = 0;
};

}  // namespace peel
