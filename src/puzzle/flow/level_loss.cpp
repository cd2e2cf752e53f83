/*
 * A loss leads to one of two popups, picked by a flag that starts true and is used up by the first
 * loss. That loss offers a revive for a video, and a loss after the revive offers a retry.
 */
#include "puzzle/flow/level_loss.h"

#include "events/daily/daily_challenge_ui_controller.h"
#include "events/daily/daily_challenges_controller.h"
#include "level_ui/popups/retry_ui_controller.h"
#include "level_ui/popups/revive_ui_controller.h"
#include "puzzle/flow/ad_break_wait.h"
#include "puzzle/flow/level_exit.h"
#include "puzzle/flow/mission_reports.h"
#include "puzzle/game_controller.h"
#include "shell/app_controller.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

constexpr const char* RevivePlacement = "daily_revive";
constexpr const char* RetryPlacement = "daily_retry";

void AfterVideo(const GameController& level, const char* placement, std::function<void()> grant) {
  AppController::Instance()->PayAfterRewardedAd(placement, {&level, std::move(grant)});
}

bool IsMonthUnlocked() {
  return DailyChallengeUIController::IsOpeningPrevMonth()
             ? DailyChallengesController::IsPreviousMonthUnlocked()
             : DailyChallengesController::IsThisMonthUnlocked();
}

}  // namespace

void LevelLoss::OnLose() {
  // With a revive still to come the attempt is not over, so the first loss reports nothing and
  // leaves that to DeclineDailyRevive. The flag is read before LoseRoutine starts, because the
  // routine clears it.
  if (!isAllowedToRevive) level.Missions().TrackMissionFailed();
  level.StartRoutine(LoseRoutine());
}

Routine LevelLoss::LoseRoutine() {
  level.StopPlay();
  co_await WaitAroundAdBreak(PopupDelay);
  TibController::Instance()->EnableInput();
  // Reads and clears the flag in one step: the first loss gets true and goes on to the revive
  // popup, the next gets false and turns to the retry.
  if (!std::exchange(isAllowedToRevive, false)) co_return OfferRetry();
  ReviveUIController::Instance()->Show({&level, [this] { DailyRevive(); }},
                                       {&level, [this] { DeclineDailyRevive(); }});
}

void LevelLoss::DailyRevive() {
  AfterVideo(level, RevivePlacement, [this] {
    ReviveUIController::Instance()->Hide();
    level.ResumePlay();
    level.onRevived.Raise();
  });
}

void LevelLoss::DeclineDailyRevive() {
  level.Missions().TrackMissionFailed();
  level.GoToMenu();
}

void LevelLoss::OfferRetry() {
  // Read once as the popup opens, so what it shows about ads and what AcceptRetry then does agree
  // even if the month's state changes meanwhile.
  const bool isFree = IsMonthUnlocked();
  RetryUIController::Instance()->Show({&level, [this, isFree] { AcceptRetry(isFree); }},
                                      {&level, &GameController::GoToMenu},
                                      /*isShowingAds=*/!isFree);
}

void LevelLoss::AcceptRetry(bool isFree) {
  const auto retry = [this] {
    RetryUIController::Instance()->Hide();
    level.Exit().Retry();
  };
  isFree ? retry() : AfterVideo(level, RetryPlacement, retry);
}

}  // namespace peel
