#pragma once

#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "engine/base/ref.h"
#include "engine/routine/task.h"
#include "engine/tween/tween.h"

namespace peel {

class Book;
class GameController;

/// Opens the small page behind a placed sticker, holds it in the middle of the screen, and colours
/// and closes it once it is full. At most one is open.
class NestedBooks {
 public:
  explicit NestedBooks(GameController& level) : level(level) {}

  /// The open book, or empty.
  Ref<Book> Current() const { return current; }
  bool IsOpen() const { return static_cast<bool>(current); }
  /// While the open book is still popping up.
  bool IsScaling() const { return opening.IsAlive(); }

  /// From the last sticker of a book until the sticker that opens it has changed. The win waits.
  bool IsNestedBookRevealing() const { return isRevealing; }
  void SetIsNestedBookRevealing(bool value) { isRevealing = value; }

  /// Whether a sticker lies in a book that opens from one which the player places.
  bool IsNestedSticker(int stickerIndex) const;

  /// Opens the book of that sticker, unless a popup shows. `onComplete` runs when it is up.
  void OpenNestedBook(int stickerIndex, Callback<> onComplete = {});
  void CloseNestedBook();
  /// Runs every frame.
  void UpdateNestedBookPosition() const;

  /// These two run at every fill.
  void CheckIfPlacedStickerIsInteractable(int stickerIndex) const;
  void SetNestedBookOnFilled();

 private:
  Vec2 OpenScale() const;
  float RoomBesideSideButtons(Vec2 scale) const;
  void NoteFirstOpening(int stickerIndex);
  void ShowSpreadPaint() const;
  void UpdateSurroundings() const;
  Routine CompletionRoutine(Ref<Book> book);

  GameController& level;
  Ref<Book> current;
  int currentStickerIndex = 0;
  Tween opening;
  Ref<Book> lastCompleted;
  bool hasOpenedAny = false;
  bool isRevealing = false;
};

}  // namespace peel
