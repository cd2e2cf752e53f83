#pragma once

#include "core/framework/scene_singleton.h"
#include "menus/linear/linear_level_view.h"

namespace peel {

class BookUI;

/// The chain of books as one list that climbs from position 1, and always rests with a card
/// selected. It opens on the book to play next; after a win it first stamps the won one.
class LinearLevelProgressionUI : public SceneSingleton<LinearLevelProgressionUI> {
 public:
  explicit LinearLevelProgressionUI(LinearLevelView view) : view(std::move(view)) {}

  /// Units a frame for a glide past that many cards.
  static float GlideSpeed(int cards);

  static int CurrentLevel();
  Ref<BookUI> CurrentBookUI() const { return GetBookUIAtIndex(CurrentLevel() - 1); }
  /// An index is a position less one. Empty beyond either end.
  Ref<BookUI> GetBookUIAtIndex(int index) const;
  Ref<ButtonLevelActionUI> ButtonLevelAction() const { return view.buttonLevelActionUI; }
  Ref<SelectedLevelBackgroundUI> SelectedLevelBackground() const {
    return view.selectedLevelBackground;
  }

  bool IsScrollingToCurrentLevel() const { return isScrollingToCurrentLevel; }
  /// False until the opening scroll or celebration is over.
  bool IsScrollingEnded() const { return isScrollingEnded; }
  void PlayScrollToCurrentLevel() { StartRoutine(ScrollToCurrentLevelRoutine()); }
  void PlayInstantScrollToCurrentLevel() { StartRoutine(InstantScrollRoutine()); }

  /// For onboarding to hold the list still.
  void DisableScroll();
  void EnableScroll();

 private:
  void OnWake() override;
  void OnStart() override { StartRoutine(OpeningRoutine()); }

  Routine OpeningRoutine();
  void Open(int length);
  Routine CelebrateRoutine(int wonIndex, bool unlocksNext);
  Routine ScrollToCurrentLevelRoutine();
  Routine InstantScrollRoutine();

  Ref<BookUI> SelectedCard() const;
  void ShowSelection(const BookUI& card, float seconds) const;
  void HideSelection() const;
  void DropSelection() const;
  void OnScrolled();
  void OnSnap();
  void OnAction() const;
  void OnPreview() const;

  LinearLevelView view;
  float fittedHeight = 0;
  /// The side of the current position that the shown arrow points back from; 0 while none shows.
  int arrowSide = 0;
  bool isScrollingToCurrentLevel = false;
  bool isScrollingEnded = false;
  /// The current position's index, which nothing changes while the menu is up.
  int currentIndex = 0;
};

}  // namespace peel
