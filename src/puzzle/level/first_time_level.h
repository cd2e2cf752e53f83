#pragma once

#include "puzzle/level/first_time_plan.h"

namespace peel {

class GameController;

/// The first-time experience of the level being played, if it has one.
class FirstTimeLevel {
 public:
  explicit FirstTimeLevel(GameController& level) : level(level) {}

  void SetupFTUE(const FirstTimePlan::CountTable& counts,
                 const FirstTimePlan::RevealTable& reveals);

  bool HasFTUE() const { return plan.hasFTUE; }
  bool IsCountLevel() const { return plan.count > 0; }
  bool HasFTUERevealList() const { return !plan.revealList.empty(); }

  /// How many stickers a count level leaves to the player, and how many it starts with.
  int FtueLevelCount() const { return plan.count; }
  int PreplacedStickersCount() const;
  int FtueLevelRevealDistance() const;

  // Not yet built: showing the stickers of the next step, and saving the step.
  void NextFTUERevealStep(bool /*animate*/) {}

 private:
  GameController& level;
  FirstTimePlan plan;
  int ftueLevelRevealStep = 0;
};

}  // namespace peel
