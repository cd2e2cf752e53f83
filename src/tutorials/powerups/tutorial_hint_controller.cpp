/*
 * Supplies the hint's level, gift and wording to the shared booster lesson, which does the rest.
 */
#include "tutorials/tutorial_hint_controller.h"

#include <fmt/format.h>

#include "core/player/user_data.h"
#include "puzzle/game_controller.h"
#include "shell/application/app_remote_vars.h"
#include "tutorials/getting_stuck_popup_controller.h"

namespace peel {
namespace {

constexpr int64_t TutorialLevel = 2;

}  // namespace

bool TutorialHintController::IsTutorialCompleted() {
  return GettingStuckPopupController::HasReceivedHint() || UserData::PowerupHintUsed() > 0;
}

// Passing false clears the use count alone: once the stuck popup has given its hints,
// IsTutorialCompleted stays true all the same.
void TutorialHintController::SetIsTutorialCompleted(bool value) {
  UserData::SetPowerupHintUsed(value ? 1 : 0);
}

bool TutorialHintController::IsSkipTutorial() const {
  return TutorialBoosterController::IsSkipTutorial() ||
         GameController::Instance()->CurrentLevel() != TutorialLevel;
}

int TutorialHintController::RewardAmount() const {
  return FreePowerupAmount(AppRemoteVars::RemoteVarsFreeHint);
}

std::string TutorialHintController::TextRewardPopupDetail() const {
  return fmt::format("You received {} <color=#E59732>HINT</color>", RewardAmount());
}

}  // namespace peel
