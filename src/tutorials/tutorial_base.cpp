/*
 * Decides whether a lesson plays or is skipped, raises its signals, and keeps a saved lesson's
 * completion in SecurePrefs.
 */
#include "tutorials/tutorial_base.h"

#include "core/levels/level.h"
#include "core/levels/level_mode.h"
#include "core/save/secure_prefs.h"
#include "engine/base/math.h"

namespace peel {

// useTutorial outranks isRepeatable: a lesson switched off is skipped even when repeatable, and a
// repeatable one never asks IsCompleted.
bool TutorialBase::IsBaseSkipTutorial() const {
  if (!useTutorial) return true;
  if (isRepeatable) return false;
  return IsCompleted();
}

void TutorialBase::StartTutorial() {
  if (!IsSkipTutorial()) {
    PlayTutorial();
    onStart.Raise();
  } else if (useTutorial) {
    onSkip.Raise();
  }
}

void TutorialBase::CompleteTutorial() {
  // Asked before SetIsCompleted, after which a lesson that is not repeatable would count as
  // skipped and never reach StopTutorial.
  if (IsSkipTutorial()) return;
  SetIsCompleted(true);
  SetCompletedAt(SaturateToInt(Level::GetSelected(LevelMode::Normal)));
  StopTutorial();
  onComplete.Raise();
}

// Both keys are string_views, so the text behind them must outlive the lesson.
bool SavedTutorial::IsCompleted() const { return SecurePrefs::GetBool(completedKey); }
void SavedTutorial::SetIsCompleted(bool value) { SecurePrefs::SetBool(completedKey, value); }
int SavedTutorial::CompletedAt() const { return SecurePrefs::GetInt(completedAtKey); }
void SavedTutorial::SetCompletedAt(int level) { SecurePrefs::SetInt(completedAtKey, level); }

}  // namespace peel
