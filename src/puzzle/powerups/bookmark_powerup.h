#pragma once

namespace peel {

class GameController;

/// Lets the player mark an empty slot for later.
// Not yet built: every operation here gives the neutral answer.
class BookmarkPowerup {
 public:
  explicit BookmarkPowerup(GameController& /*level*/) {}

  /// While it waits for the tap on a slot.
  bool IsActive() const { return false; }
  void PowerupBookmark() {}
  /// Marks the slot, and adds it to the level's record.
  void BookmarkSticker(int /*stickerIndex*/, bool /*decreaseStack*/) {}
  /// Listens to `onStickerBookmark`.
  void OnStickerBookmarked() {}
};

}  // namespace peel
