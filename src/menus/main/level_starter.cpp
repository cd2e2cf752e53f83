/*
 * Turns a choice of book into either the replay popup or a change of scene. The mode-specific
 * calls all end in the two-argument Play, which asks IsLevelFinished and falls through to
 * OpenLevel, while Preview skips that question. Some roads first note the mode or level in the
 * page classes, and MenuNavigation reads those notes to scroll the lists when the player comes
 * back.
 */
#include "menus/main/level_starter.h"

#include "core/levels/level.h"
#include "core/player/user_data.h"
#include "level_ui/capture/screen_capture_controller.h"
#include "menus/library/replay_ui_controller.h"
#include "menus/main/menu_snapshots.h"
#include "menus/main/remembered_pages.h"
#include "menus/premium/premium_page_menu_ui.h"
#include "shell/app_controller.h"
#include "shell/loading/loading_controller.h"
#include "shell/scene_names.h"

namespace peel {
namespace {

void RememberNormalBook(int level) {
  NormalHardPageMenuUI::SetLastOpenedLevelModeId(LevelMode::Normal);
  NormalHardPageMenuUI::SetLastOpenedLevel(level);
}

}  // namespace

bool LevelStarter::IsLevelFinished(const LevelMode& levelMode, int level) {
  const bool isWeekly = MenuSnapshots::IsWeeklyLeaderboardEnabledOnStart();
  if (!UserData::IsLevelCompleted(levelMode, level, isWeekly,
                                  MenuSnapshots::IsCatLevelEnabledOnStart())) {
    return false;
  }
  // For these two cases completion alone is enough. A completed Normal book with a score of 0 is
  // unfinished, unless the weekly leaderboard was on when the menu started.
  const bool isScoredElsewhere =
      levelMode == LevelMode::Custom || (isWeekly && levelMode == LevelMode::Normal);
  return isScoredElsewhere || Level::GetScore(levelMode, level) > 0;
}

void LevelStarter::Play(const LevelMode& levelMode, int level) {
  if (IsLevelFinished(levelMode, level))
    return ReplayUIController::Instance()->Show(levelMode, level);
  OpenLevel(levelMode, level);
}

void LevelStarter::Play(int level) {
  RememberNormalBook(level);
  Play(LevelMode::Normal, level);
}

void LevelStarter::PlayCollection(int level) { Play(LevelMode::Collection, level); }

void LevelStarter::PlayPremium(int level) {
  PremiumPageMenuUI::SetLastOpenedLevelModeId(LevelMode::Premium);
  Play(LevelMode::Premium, level);
}

void LevelStarter::PlayVIP(int level) { Play(LevelMode::Vip, level); }

void LevelStarter::PlayMember(int level) { Play(LevelMode::Member, level); }

void LevelStarter::Preview(const LevelMode& levelMode, int level, bool shouldDownloadImageOnInit) {
  // Written on each preview, false included, so that a request made by an earlier one does not
  // carry over.
  ScreenCaptureController::SetShouldDownloadImageOnPreviewInit(shouldDownloadImageOnInit);
  if (levelMode == LevelMode::Normal) RememberNormalBook(level);
  if (levelMode == LevelMode::Premium || levelMode == LevelMode::Vip ||
      levelMode == LevelMode::Member) {
    PremiumPageMenuUI::SetLastOpenedLevelModeId(levelMode);
  }
  OpenLevel(levelMode, level);
}

void LevelStarter::OpenLevel(const LevelMode& levelMode, int level) {
  // The transition is given nothing but scene names, so the level has to be selected before it
  // starts.
  Level::Select(levelMode, level);
  LoadingController::Instance()->SceneTransition(scenes::Menu, scenes::Game);
}

int64_t LevelStarter::GetSelectedLinearFtueLevel() {
  const LevelMode& mode = LevelMode::Normal;
  const int64_t level = Level::GetSelected(mode);
  const LevelMetadata* metadata = mode.LoadMetadata(level);
  // The order guards the later terms: metadata may be null, and the saved level is loaded only
  // once it is known to exist. With 40 of 40 stickers placed, a score above 0 and 12 as the
  // highest completed level, the answer is 13; with 39 placed it stays the selected level.
  const bool isFinished =
      metadata && UserData::HasLevelInfo(mode, level) && Level::GetScore(mode, level) > 0 &&
      metadata->CountPlacedStickers(UserData::LoadLevel(mode, level).placedStickers) >=
          metadata->stickerCount;
  return isFinished ? UserData::HighestCompletedNormalLevel() + 1 : level;
}

bool LevelStarter::CanOpenHardPage() {
  return Level::GetScore(LevelMode::Normal, AppController::MinLevelToPlayHard) >= 1;
}

}  // namespace peel
