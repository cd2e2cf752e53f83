#pragma once

namespace peel {

class GameController;

/// What the tutorials tell the level, and ask of it.
// Not yet built: the set-up of the build-sticker tutorial.
class TutorialHooks {
 public:
  explicit TutorialHooks(GameController& /*level*/) {}

  /// While set, a pause leaves the input as the tutorial has arranged it.
  bool isTutorialRunning = false;

  void SetGameHasNestedTutorial() { hasNestedTutorial = isTutorialNestedRunning = true; }
  bool HasNestedTutorial() const { return hasNestedTutorial; }
  bool IsTutorialNestedRunning() const { return isTutorialNestedRunning; }
  /// A sticker has gone into the nested book, or the book was closed.
  void EndNestedTutorial() { isTutorialNestedRunning = false; }

 private:
  bool hasNestedTutorial = false;
  bool isTutorialNestedRunning = false;
};

}  // namespace peel
