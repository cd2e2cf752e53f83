#include "puzzle/level/first_time_level.h"

#include "core/player/user_data.h"
#include "puzzle/game_controller.h"

namespace peel {

void FirstTimeLevel::SetupFTUE(const FirstTimePlan::CountTable& counts,
                               const FirstTimePlan::RevealTable& reveals) {
  const LevelMode& mode = level.CurrentLevelMode();
  const int64_t number = level.CurrentLevel();
  if (mode != LevelMode::Normal || UserData::IsLevelFTUECompleted(mode, number)) return;
  plan = FirstTimePlan::For(SaturateToInt(number), counts, reveals);
  if (HasFTUERevealList()) ftueLevelRevealStep = UserData::GetLevelFTUERevealStep(mode, number);
}

int FirstTimeLevel::PreplacedStickersCount() const {
  return IsCountLevel() ? std::max(0, level.MaxPlacedStickersCount() - plan.count) : 0;
}

int FirstTimeLevel::FtueLevelRevealDistance() const {
  return plan.RevealDistance(ftueLevelRevealStep, level.MaxPlacedStickersCount());
}

}  // namespace peel
