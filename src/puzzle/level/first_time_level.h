#pragma once

#include "engine/routine/task.h"
#include "puzzle/level/first_time_plan.h"

namespace peel {

class GameController;

/// The first-time experience of the level being played, if it has one.
class FirstTimeLevel {
 public:
  explicit FirstTimeLevel(GameController& level);

  /// The application's tables, in which the set-up looks this level up.
  FirstTimePlan::CountTable counts;
  FirstTimePlan::RevealTable reveals;

  void SetupFTUE();

  bool HasFTUE() const { return plan.hasFTUE; }
  bool IsCountLevel() const { return plan.count > 0; }
  bool HasFTUERevealList() const { return !plan.revealList.empty(); }

  /// How many stickers a count level leaves to the player, and how many it starts with.
  int FtueLevelCount() const { return plan.count; }
  int PreplacedStickersCount() const;
  int FtueLevelRevealDistance() const;

  /// Shows the slots of the next step. Animated, the camera draws back to watch them come.
  void NextFTUERevealStep(bool animate);

 private:
  Routine RevealRoutine() const;
  void RevealSlots(bool animate) const;

  GameController& level;
  FirstTimePlan plan;
  int ftueLevelRevealStep = 0;
};

}  // namespace peel
