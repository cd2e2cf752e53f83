#include "puzzle/modes/weekly_tournament.h"

#include <numeric>

#include "core/interaction/vibration_controller.h"
#include "core/levels/level_metadata.h"
#include "core/util/randomizer.h"
#include "engine/base/clock.h"
#include "engine/routine/waits.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/popups/revive_ui_controller.h"
#include "online/server_manager.h"
#include "online/weekly/weekly_result_ui_controller.h"
#include "online/weekly/weekly_revive_popup_ui_controller.h"
#include "puzzle/flow/ad_break_wait.h"
#include "puzzle/flow/level_exit.h"
#include "puzzle/flow/level_loss.h"
#include "puzzle/flow/mission_reports.h"
#include "puzzle/game_controller.h"
#include "puzzle/level/level_page.h"
#include "puzzle/level/level_progress.h"
#include "puzzle/modes/tutorial_hooks.h"
#include "puzzle/play/nested_books.h"
#include "puzzle/play/sticker_tray.h"
#include "shell/application/feature_flags.h"
#include "shell/sound_controller.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

constexpr int RewardMoney = 500;
constexpr float BonusCountSeconds = 1;

InGameUIController& Hud() { return *InGameUIController::Instance(); }

}  // namespace

WeeklyTournament::WeeklyTournament(GameController& level)
    : isOffered(FeatureFlags::IsWeeklyLeaderboardEnabled()), level(level) {}

// ---- Set-up

void WeeklyTournament::SetupSpawnOrder() {
  shuffledSpawnIndexList.resize(static_cast<size_t>(level.Page().StickerCount()));
  std::iota(shuffledSpawnIndexList.begin(), shuffledSpawnIndexList.end(), 0);
  const std::optional<LevelInfo>& saved = level.Progress().Loaded();
  if (saved && std::ranges::is_permutation(saved->shuffledSpawnIndexList, shuffledSpawnIndexList)) {
    shuffledSpawnIndexList = saved->shuffledSpawnIndexList;
  } else {
    Shuffle(shuffledSpawnIndexList);
  }
}

void WeeklyTournament::SetupGame() {
  level.onStickerUIPlaced.Connect(&level, [this] { OnStickerPlacedWeeklyTournament(); });
  const LevelInfo saved = level.Progress().Loaded().value_or(LevelInfo());
  game = {.score = saved.score,
          .gameTimer = saved.gameTimer > 0 ? saved.gameTimer : WeeklyGame::DefaultGameTimer,
          .reviveCount = saved.reviveCount};

  std::vector<int> inPlay = shuffledSpawnIndexList;
  std::erase_if(inPlay, [this](int index) {
    return level.Nested().IsNestedSticker(index) || level.Page().Set(index).isBuildSticker;
  });
  level.Progress().maxPlacedStickersCount = static_cast<int>(inPlay.size());
  level.Tray().SetDealingOrder(std::move(inPlay));
  ShowCombo();
}

void WeeklyTournament::SaveTo(LevelInfo& record) const {
  record.shuffledSpawnIndexList = shuffledSpawnIndexList;
  record.score = game.score;
  record.gameTimer = game.gameTimer;
  record.reviveCount = game.reviveCount;
}

void WeeklyTournament::BindResultScreen() const {
  const Ref<WeeklyResultUIController> screen = WeeklyResultUIController::Instance();
  if (!screen) return;
  screen->onButtonNextClicked.Connect(&level, [this] { level.Exit().GoToNextLevel(); });
  screen->onConfettiShown.Connect(&level, VibrationController::Haptic);
}

void WeeklyTournament::FetchPlayerScore() { level.StartRoutine(FetchPlayerScoreRoutine()); }

Routine WeeklyTournament::FetchPlayerScoreRoutine() {
  // With no record to beat, no score counts as a new best.
  prevHighScore = co_await ServerManager::GetPlayerScore(
      ServerManager::GetTournamentId(level.Missions().Title()), std::numeric_limits<int>::max());
}

// ---- Play

bool WeeklyTournament::AreClocksRunning() const {
  return !level.IsGamePaused() && !level.Tutorial().isTutorialRunning &&
         !level.Nested().IsNestedBookRevealing() && !level.IsFinished() &&
         !level.HasSimulationCompleted() && !level.IsShowingInGameUI();
}

void WeeklyTournament::UpdateClocks() {
  if (!AreClocksRunning()) return;
  if (!game.Tick(Clock::Get().DeltaTime())) level.StartRoutine(LoseRoutine());
  ShowCombo();
}

void WeeklyTournament::ShowCombo() const {
  Hud().SetComboFillAmount(game.ComboFillAmount());
  if (game.comboMultiplier == 0) Hud().HideComboText();
}

void WeeklyTournament::UpdateWeeklyTournamentUI() const {
  Hud().SetScoreText(game.score);
  Hud().SetTimerText(game.FormattedTimer());
  Hud().SetComboFillAmount(Clamp01(game.comboTimer / game.DefaultComboTimer()));
}

void WeeklyTournament::StartTimerDisplay() {
  level.RestartRoutine(timerDisplay, TimerDisplayRoutine());
}

Routine WeeklyTournament::TimerDisplayRoutine() const {
  while (game.gameTimer > 0 && !level.HasSimulationCompleted()) {
    Hud().SetTimerText(game.FormattedTimer());
    if (game.IsTimeToWarn()) Hud().AnimateWarningTimerText();
    co_await WaitSeconds(1);
  }
}

void WeeklyTournament::OnStickerPlacedWeeklyTournament() {
  game.Place();
  ShowCombo();
  Hud().SetComboText(game.comboMultiplier);
  Hud().PulsateComboText();
  Hud().SetScoreText(game.score);
}

void WeeklyTournament::OnMiss() {
  game.Miss();
  SoundController::Instance()->ResetAudioSourcePitch();
  UpdateWeeklyTournamentUI();
}

// ---- Out of time

Routine WeeklyTournament::LoseRoutine() {
  level.PauseGame(this);
  level.StopPlay();
  game.comboMultiplier = 0;
  game.comboTimer = 0;
  UpdateWeeklyTournamentUI();
  co_await WaitAroundAdBreak(LevelLoss::PopupDelay);

  TibController::Instance()->EnableInput();
  if (const auto popup = WeeklyRevivePopupUIController::Instance()) co_return popup->Show();
  level.Exit().ResetLevel();
  level.GoToMenu();
}

void WeeklyTournament::WeeklyRevive() {
  game.Revive();
  level.UnpauseGame(this);
  level.ResumePlay();
  StartTimerDisplay();
  UpdateWeeklyTournamentUI();
  ReviveUIController::Instance()->Hide();
}

// ---- The win

void WeeklyTournament::SubmitFinalScore() { level.StartRoutine(SubmitRoutine()); }

Routine WeeklyTournament::SubmitRoutine() {
  // The drop that wins the level is scored only after the win has begun.
  co_await NextFrame();
  game.score = SaturatingAdd(game.score, game.CalculateBonusScore());
  ServerManager::Instance()->SubmitWLScore(level.Missions().Title(), game.score);
}

Routine WeeklyTournament::CountUpBonusRoutine() const {
  if (game.reviveCount > 0) co_return;
  co_await Hud().AnimateCalculateFinalScore(
      game.gameTimer, SaturatingSubtract(game.score, game.CalculateBonusScore()), game.score,
      BonusCountSeconds);
}

void WeeklyTournament::ShowWeeklyResultUI(Callback<> onShown) const {
  const Ref<WeeklyResultUIController> screen = WeeklyResultUIController::Instance();
  if (!screen) return level.GoToMenu();
  if (const LevelMetadata* metadata = level.Metadata()) {
    screen->SetBookThumbnail(metadata->thumbnailColored);
    screen->SetBookTitle(metadata->title);
  }
  screen->Show(game.score, prevHighScore, RewardMoney, std::move(onShown));
}

}  // namespace peel
