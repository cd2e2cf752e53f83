#pragma once

#include "core/framework/scene_singleton.h"

namespace peel {

class BookUI;
class LevelMode;
class ScrollView;

/// Opens the chain's grid on the book to play next. After a win it first stamps the finished book
/// and unlocks the next, with input blocked.
class NewOriginalLinearLevelProgressionUI
    : public SceneSingleton<NewOriginalLinearLevelProgressionUI> {
 public:
  /// The scroll view's content is the grid of cards. The stamp is drawn above `pageHome`.
  NewOriginalLinearLevelProgressionUI(Ref<Node> pageHome, Ref<ScrollView> scrollRectNormalMode)
      : pageHome(pageHome), scrollRectNormalMode(scrollRectNormalMode) {}

  bool IsAnimatingUnlockNewLevel() const { return isAnimatingUnlockNewLevel; }
  /// Start it on this component once the chain is built.
  Routine ScrollLinearLevelNewOriginalRoutine();

  /// Puts that book's row at the top of a grid, or shows the grid's top when it has no such card.
  static void ScrollSnapToTopTargetLevel(const LevelMode& levelMode, int64_t targetLevel,
                                         ScrollView& scrollRect);

 private:
  /// Leaving the menu halfway must not leave input blocked.
  void OnDisable() override { EndAnimating(); }

  void SnapTo(const BookUI& card) const;
  Routine AnimateCompleteLevelRoutine(Ref<BookUI> completed);
  void EndAnimating();

  Ref<Node> pageHome;
  Ref<ScrollView> scrollRectNormalMode;
  bool isAnimatingUnlockNewLevel = false;
};

}  // namespace peel
