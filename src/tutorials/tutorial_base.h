#pragma once

#include <string_view>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace peel {

/// One lesson of a level: it waits for its moment, shows one thing and lets the player do only
/// that, then remembers that it is done. Whoever sets it up may listen to its three signals.
class TutorialBase : public Component {
 public:
  /// Off, it never plays nor signals.
  bool useTutorial = true;
  /// It then plays whenever its moment comes, done or not.
  bool isRepeatable = false;

  Signal<> onSkip;
  Signal<> onStart;
  Signal<> onComplete;

  virtual bool IsCompleted() const = 0;
  virtual void SetIsCompleted(bool value) = 0;
  /// The Normal level that was selected when it was done. Nothing reads it back.
  virtual int CompletedAt() const = 0;
  virtual void SetCompletedAt(int level) = 0;

  virtual bool IsSkipTutorial() const { return IsBaseSkipTutorial(); }
  bool IsBaseSkipTutorial() const;

  /// Plays it unless it is to be skipped.
  void StartTutorial();
  /// Marks it done and ends it, unless it is to be skipped: a lesson that is done ignores this.
  void CompleteTutorial();

 protected:
  virtual void PlayTutorial() = 0;
  virtual void StopTutorial() = 0;
};

/// A lesson that keeps its completion in the save under two keys of its own.
class SavedTutorial : public TutorialBase {
 public:
  SavedTutorial(std::string_view completedKey, std::string_view completedAtKey)
      : completedKey(completedKey), completedAtKey(completedAtKey) {}

  bool IsCompleted() const override;
  void SetIsCompleted(bool value) override;
  int CompletedAt() const override;
  void SetCompletedAt(int level) override;

 private:
  std::string_view completedKey;
  std::string_view completedAtKey;
};

/// A lesson whose completion is counted elsewhere, and whose level is kept only while it lives.
class CountedTutorial : public TutorialBase {
 public:
  int CompletedAt() const override { return completedAt; }
  void SetCompletedAt(int level) override { completedAt = level; }

 private:
  int completedAt = 0;
};

}  // namespace peel
