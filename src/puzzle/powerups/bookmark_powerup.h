#pragma once

namespace peel {

class GameController;
class StickerSlot;

/// Lets the player mark an empty slot for later. The button only starts the choosing, during which
/// the tray is locked; the tap on a slot is what costs.
class BookmarkPowerup {
 public:
  explicit BookmarkPowerup(GameController& level) : level(level) {}

  /// While it waits for the tap on a slot.
  bool IsActive() const { return isPowerupBookmarkActive; }
  /// Does nothing when no slot is left to mark, as the tray would never be given back. While the
  /// choosing runs it ends it instead, spending nothing.
  void PowerupBookmark();
  /// Marks the slot, and adds it to the level's record.
  void BookmarkSticker(int stickerIndex, bool decreaseStack);
  void CancelPowerupBookmark();
  /// Listens to `onStickerBookmark`.
  void OnStickerBookmarked();

 private:
  bool CanBeMarked(const StickerSlot& slot) const;

  GameController& level;
  bool isPowerupBookmarkActive = false;
};

}  // namespace peel
