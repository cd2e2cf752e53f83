/*
 * Leaving for the menu or for a level ends in one scene transition away from the game scene, and
 * the saving and reporting are handed to the loading controller as a callback instead of being
 * done at the call. Going to the next level is a selection followed by a retry, since a retry
 * loads whichever level is selected. SkipPlayingMidGame and ResetLevel change no scene themselves.
 */
#include "puzzle/flow/level_exit.h"

#include "core/levels/level.h"
#include "core/player/user_data.h"
#include "puzzle/downloads/download_controller.h"
#include "puzzle/flow/level_rewards.h"
#include "puzzle/flow/mission_reports.h"
#include "puzzle/game_controller.h"
#include "puzzle/level/level_catalogue.h"
#include "puzzle/level/level_progress.h"
#include "shell/loading/loading_controller.h"
#include "shell/scene_names.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

void Save() { TibController::Instance()->SaveProgress(); }

void LeaveFor(GameController& level, const char* scene, std::function<void()> underCover) {
  const auto leave = [underCover = std::move(underCover)] {
    // A win or a loss may have begun while the page was turning in, and will never reach its end.
    TibController::Instance()->EnableInput();
    // A win holds its gain back on the counters until the result screen opens, so leaving before
    // that has to lift the hold here.
    LevelRewards::ReleaseHeldCounters();
    underCover();
  };
  LoadingController::Instance()->SceneTransition(scenes::Game, scene, /*unloadAssets=*/true,
                                                 {&level, leave});
}

}  // namespace

void LevelExit::GoToMenu() const {
  LeaveFor(level, scenes::Menu, [this] {
    Save();
    if (level.Progress().IsComplete()) return;
    level.Missions().TrackMissionAbandoned();
    MissionReports::ReportCollectedMoney();
  });
}

void LevelExit::GoToNextLevel() const {
  const LevelMode& mode = level.CurrentLevelMode();
  // Level numbers have 64 bits and the cache is asked with an int, so a huge number clamps instead
  // of wrapping to another level.
  const auto isCached = [&mode](int64_t number) {
    return DownloadController::Instance()->HasBeenCached(mode, SaturateToInt(number));
  };
  if (!isCached(SaturatingAdd(level.CurrentLevel(), 1))) return level.GoToMenu();
  if (LevelCatalogue::IsLastLevel(mode)) return;

  const int64_t next = ChooseNextLevel();
  if (next <= 0) return;
  // The level chosen may not be the current number plus one that was checked above, so it needs
  // its own check.
  if (!isCached(next)) return level.GoToMenu();
  Level::Select(mode, next);
  Retry();
}

int64_t LevelExit::ChooseNextLevel() const {
  const LevelMode& mode = level.CurrentLevelMode();
  if (mode == LevelMode::Normal) return LevelCatalogue::GetNextNormalLevel(level.CurrentLevel());
  if (mode == LevelMode::Hard) return level.NextLevelNumber();
  return level.CurrentLevel() + 1;
}

void LevelExit::Retry() const { LeaveFor(level, scenes::Game, Save); }

void LevelExit::SkipPlayingMidGame() const {
  Save();
  if (level.Progress().IsComplete()) return;
  level.Missions().TrackMissionSkipped();
  MissionReports::ReportCollectedMoney();
}

void LevelExit::ResetLevel() const {
  UserData::ResetLevel(level.CurrentLevelMode(), level.CurrentLevel());
  // Or the save on the way out would write it again.
  level.Progress().isAllowedToSave = false;
}

}  // namespace peel
