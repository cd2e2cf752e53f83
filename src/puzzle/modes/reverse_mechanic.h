#pragma once

#include "engine/base/math.h"
#include "engine/routine/task.h"

namespace peel {

class GameController;
class StickerPiece;

/// Daily levels, played backwards: the page starts full, and the player finds each card's sticker
/// and peels it off.
// Not yet built: every operation here gives the neutral answer.
class ReverseMechanic {
 public:
  explicit ReverseMechanic(GameController& /*level*/) {}

  void SetupReverseGameMechanic() {}
  void OnFirstTimePlayReverseMechanic() {}
  void CheckIfPeeledStickerIsOnBoardUI(StickerPiece& /*piece*/, int /*stickerIndex*/) {}
  void HandleIncorrectPeelSticker(Vec2 /*worldPosition*/) {}
  Routine FinaleRoutine(float /*cameraDuration*/) { co_return; }
};

}  // namespace peel
