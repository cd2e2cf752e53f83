#include "puzzle/modes/weekly_tournament.h"

#include <numeric>

#include "core/util/randomizer.h"
#include "engine/base/clock.h"
#include "level_ui/in_game_ui_controller.h"
#include "puzzle/game_controller.h"
#include "puzzle/level/level_page.h"
#include "puzzle/level/level_progress.h"
#include "puzzle/modes/tutorial_hooks.h"
#include "puzzle/play/nested_books.h"
#include "puzzle/play/sticker_tray.h"
#include "shell/sound_controller.h"

namespace peel {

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

bool WeeklyTournament::AreClocksRunning() const {
  return !level.IsGamePaused() && !level.Tutorial().isTutorialRunning &&
         !level.Nested().IsNestedBookRevealing() && !level.IsFinished() &&
         !level.HasSimulationCompleted() && !level.IsShowingInGameUI();
}

void WeeklyTournament::UpdateClocks() {
  if (!AreClocksRunning()) return;
  if (!game.Tick(Clock::Get().DeltaTime())) StartLoseRoutine();
  ShowCombo();
}

void WeeklyTournament::ShowCombo() const {
  InGameUIController& hud = *InGameUIController::Instance();
  hud.SetComboFillAmount(game.ComboFillAmount());
  if (game.comboMultiplier == 0) hud.HideComboText();
}

void WeeklyTournament::OnMiss() {
  game.Miss();
  SoundController::Instance()->ResetAudioSourcePitch();
  UpdateWeeklyTournamentUI();
}

}  // namespace peel
