#pragma once

#include "engine/base/math.h"
#include "engine/base/ref.h"

namespace peel {

class GameController;
class StickerSlot;
class StickerUI;

/// What the tutorials tell the level, and ask of it.
class TutorialHooks {
 public:
  explicit TutorialHooks(GameController& level) : level(level) {}

  /// While set, a pause leaves the input as the tutorial has arranged it.
  bool isTutorialRunning = false;

  void SetGameHasNestedTutorial() { hasNestedTutorial = isTutorialNestedRunning = true; }
  bool HasNestedTutorial() const { return hasNestedTutorial; }
  bool IsTutorialNestedRunning() const { return isTutorialNestedRunning; }
  /// A sticker has gone into the nested book, or the book was closed.
  void EndNestedTutorial() { isTutorialNestedRunning = false; }

  Ref<StickerSlot> GetRelatedStickerSlot(const StickerUI& card) const;
  /// The build sticker whose nested book is dealt first; without one, the last sticker.
  int GetFirstBuildStickerIndex() const;
  /// Lifts that sticker above the tutorial's overlay, takes the camera to it, and answers it.
  int BuildStickerTutorial() const;
  /// Where the camera aims to point at a sticker: a little below it on a screen that may lie on
  /// its side, whose tray takes more of it, so that the sticker stands clear of the tray.
  static Vec2 CameraTargetFor(Vec2 sticker);

 private:
  GameController& level;
  bool hasNestedTutorial = false;
  bool isTutorialNestedRunning = false;
};

}  // namespace peel
