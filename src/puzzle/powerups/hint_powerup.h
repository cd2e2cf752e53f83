#pragma once

namespace peel {

class GameController;

/// Lights the slot of the first card, and takes the camera there.
// Not yet built: every operation here gives the neutral answer.
class HintPowerup {
 public:
  explicit HintPowerup(GameController& /*level*/) {}

  bool IsActive() const { return false; }
  void PowerupHint(bool /*decrementStack*/) {}
  /// Ends the hint when this was its sticker.
  void OnPowerupNextStep(int /*stickerIndex*/) {}
  /// Starts a second hint that was waiting for the book to close.
  void OnNestedBookClosed() {}
};

}  // namespace peel
