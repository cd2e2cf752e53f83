/*
 * Scrolls a grid of books so that a chosen one's row is at the top, and plays the stamp and unlock
 * after a win. The routine takes the won book from a saved flag; without one it just snaps to the
 * current book. Input is off while the animation runs, and EndAnimating restores it both at the
 * routine's end and when the component is disabled.
 */
#include "menus/linear/new_original_linear_level_progression_ui.h"

#include "core/player/user_data.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/grid_layout.h"
#include "menus/books/book_ui.h"
#include "menus/linear/linear_ftue_books_controller.h"
#include "shell/tib_controller.h"

namespace peel {

void NewOriginalLinearLevelProgressionUI::ScrollSnapToTopTargetLevel(const LevelMode& levelMode,
                                                                     int64_t targetLevel,
                                                                     ScrollView& scrollRect) {
  scrollRect.StopMovement();
  scrollRect.SetVerticalNormalizedPosition(1);
  Node& content = scrollRect.Content();
  for (const auto& child : content.Children()) {
    const BookUI* card = child->Find<BookUI>();
    if (!card || !card->Shows(levelMode, targetLevel)) continue;

    // The row comes from the child's place in the grid, and the max avoids a division by zero.
    // With 3 columns, child 7 is in row 2; cells 200 high with a spacing of 4 put it at 408. If
    // the content is only 300 taller than the viewport, the list stops at 300.
    const GridLayout& grid = content.Get<GridLayout>();
    const int row = child->SiblingIndex() / std::max(grid.ConstraintCount(), 1);
    const float offset = (grid.CellSize().y + grid.Spacing().y) * static_cast<float>(row);
    // The last rows cannot reach the top; past its end the list would spring back in plain view.
    const float reach = std::max(content.Size().y - scrollRect.Viewport().Size().y, 0.0f);
    content.SetAnchoredPosition({content.AnchoredPosition().x, std::min(offset, reach)});
    return;
  }
}

void NewOriginalLinearLevelProgressionUI::SnapTo(const BookUI& card) const {
  ScrollSnapToTopTargetLevel(card.GetLevelMode(), card.LevelNumber(), *scrollRectNormalMode);
}

Routine NewOriginalLinearLevelProgressionUI::ScrollLinearLevelNewOriginalRoutine() {
  const LinearFtueBooksController& chain = *LinearFtueBooksController::Instance();
  const Ref<BookUI> current = chain.CardAt(LinearFtueBooksController::GetCurrentLinearLevel());
  // The flag is saved and the last selected mode is not, so only the flag can name the won book.
  const Ref<BookUI> won = chain.CardAt(UserData::FlagAnimateNextLevel());
  // This covers both a flag of 0 and a flag that names no card. A stale flag is cleared here, and
  // so is the replay flag, since this routine has no replay animation.
  if (!won) {
    if (current) SnapTo(*current);
    if (UserData::FlagAnimateNextLevel() != 0) UserData::SetFlagAnimateNextLevel(0);
    UserData::SetFlagAnimateReplayedLevel(0);
    co_return;
  }

  isAnimatingUnlockNewLevel = true;
  TibController::Instance()->DisableInput();
  won->SetFlagToBeMarkCompleted();
  SnapTo(*won);
  const bool unlocksNext = won != current && !current->IsComplete();
  if (unlocksNext) current->SetFlagToBeUnlocked();

  co_await AnimateCompleteLevelRoutine(won);
  if (unlocksNext) co_await current->PlayUnlockLevel();
  // Cleared only after the animations, so a run that is cut short leaves the win to be shown next
  // time.
  UserData::SetFlagAnimateNextLevel(0);
  EndAnimating();
}

Routine NewOriginalLinearLevelProgressionUI::AnimateCompleteLevelRoutine(Ref<BookUI> completed) {
  constexpr int FramesToSettle = 3;
  co_await WaitFrames(FramesToSettle);
  // Lifted out of the grid, the card can swell over its neighbours and the viewport's edge.
  completed->SetSortingOrder(pageHome->FindInParents<Canvas>()->SortingOrder() + 1);
  co_await completed->PlayMarkCompleted();
  completed->ResetSortingOrder();
}

// The exchange makes a second call do nothing, so each DisableInput is answered by at most one
// EnableInput, whichever caller comes first.
void NewOriginalLinearLevelProgressionUI::EndAnimating() {
  if (!std::exchange(isAnimatingUnlockNewLevel, false)) return;
  if (const Ref<TibController> hub = TibController::Instance()) hub->EnableInput();
}

}  // namespace peel
