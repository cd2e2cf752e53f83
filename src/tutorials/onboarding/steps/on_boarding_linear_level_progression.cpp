/*
 * Holds the menu's input while the home page animates on to the next level, then marks the step
 * done. Play starts a coroutine that completes at once when nothing is due, and otherwise waits
 * for the animation if one is flagged, saves and completes. A flag shared with OnDestroy pairs the
 * disabling of input with one enabling, whichever way the wait ends.
 */
#include "tutorials/onboarding/steps/on_boarding_linear_level_progression.h"

#include "core/player/user_data.h"
#include "menus/linear/linear_ftue_books_controller.h"
#include "menus/linear/linear_level_progression_ui.h"
#include "menus/linear/new_original_linear_level_progression_ui.h"
#include "menus/main/menu_snapshots.h"
#include "shell/tib_controller.h"

namespace peel {

bool OnBoardingLinearLevelProgression::IsTimeToOnBoard() const {
  return MenuSnapshots::IsLinearFTUEEnabledOnStart() &&
         LinearFtueBooksController::GetCurrentLinearLevel() > 1;
}

bool OnBoardingLinearLevelProgression::IsSkipOnBoarding() const {
  return !MenuSnapshots::IsCityEnabledOnStart();
}

void OnBoardingLinearLevelProgression::Play() {
  OnBoarding::Play();
  StartRoutine(PlayRoutine());
}

Routine OnBoardingLinearLevelProgression::PlayRoutine() {
  if (!IsTimeToOnBoard() || IsOnBoardingCompleted()) {
    Complete();
    co_return;
  }
  // With no animation flagged, input is never disabled and the step is saved straight away.
  if (UserData::FlagAnimateNextLevel() > 0) co_await WaitForAnimationRoutine();
  SaveAsCompleted();
  Complete();
}

Routine OnBoardingLinearLevelProgression::WaitForAnimationRoutine() {
  TibController::Instance()->DisableInput();
  hasDisabledInput = true;
  co_await WaitUntil([] {
    const auto books = LinearFtueBooksController::Instance();
    return books && books->HasInitialized();
  });
  if (MenuSnapshots::BookUILooksOnStart() == BookUILooks::LinearFTUE) {
    // A missing or hidden list keeps this waiting, unlike MenuOnBoarding::WaitForHomePage, where a
    // missing one ends the wait.
    co_await WaitUntil([] {
      const auto list = LinearLevelProgressionUI::Instance();
      return list && list->GetNode().IsActiveInHierarchy() && list->IsScrollingEnded();
    });
  } else {
    co_await WaitUntil([] {
      const auto grid = NewOriginalLinearLevelProgressionUI::Instance();
      return grid && grid->IsActiveAndEnabled() && !grid->IsAnimatingUnlockNewLevel();
    });
  }
  EnableInput();
}

void OnBoardingLinearLevelProgression::EnableInput() {
  // The exchange clears the flag as it reads it, so the call from OnDestroy does nothing after a
  // normal finish.
  if (!std::exchange(hasDisabledInput, false)) return;
  if (const auto tib = TibController::Instance()) tib->EnableInput();
}

}  // namespace peel
