/*
 * Tracks Hard mode progress as two saved span numbers, the highest reached and the last one
 * noticed, whose difference tells whether there is something new. Seeing the Hard page makes them
 * equal, and reaching a further span parts them again.
 */
#include "menus/hard/hard_mode_controller.h"

#include "core/levels/level_mode.h"
#include "core/save/secure_prefs.h"
#include "menus/main/level_starter.h"
#include "menus/main/remembered_pages.h"
#include "shell/app_controller.h"

namespace peel {
namespace {

constexpr std::string_view PrefsLastNoticedIndex = "hardmode_last_index";
constexpr std::string_view PrefsSpanIndex = "hardmode_span_index";

}  // namespace

void HardModeController::Play(int levelNumber) {
  NormalHardPageMenuUI::SetLastOpenedLevelModeId(LevelMode::Hard);
  NormalHardPageMenuUI::SetLastOpenedLevel(levelNumber);
  LevelStarter::OpenLevel(LevelMode::Hard, levelNumber);
}

int HardModeController::LastNoticedIndex() { return SecurePrefs::GetInt(PrefsLastNoticedIndex); }
int HardModeController::SpanIndex() { return SecurePrefs::GetInt(PrefsSpanIndex); }

void HardModeController::ActualizeLastIndex() {
  SecurePrefs::SetInt(PrefsLastNoticedIndex, SpanIndex());
}

void HardModeController::SetCurrentSpanIndex(int levelNumber) {
  // Whole division counts only completed spans: level 9 gives 0, level 27 gives 2, which
  // UnlockedLevelCount turns into 20.
  const int span = levelNumber / LevelSpan;
  if (SpanIndex() < span) SecurePrefs::SetInt(PrefsSpanIndex, span);
}

std::map<int, const LevelMetadata*> HardModeController::UnlockLevelRequiredDict() {
  std::map<int, const LevelMetadata*> required;
  // The last level is included, but an unfinished span is not: 35 books give 10, 20 and 30.
  for (int level = LevelSpan; level <= LevelMode::Normal.Chapter().LevelCount();
       level += LevelSpan) {
    required[level] = LevelMode::Normal.LoadMetadata(level);
  }
  return required;
}

RewardPtr HardModeController::GetLevelReward(int levelNumber) const {
  // Levels count from 1, and anything lower gets the first reward. With three rewards, level 4
  // gives index 3 % 3 = 0. The list must not be empty.
  return rewards[static_cast<size_t>(std::max(levelNumber, 1) - 1) % rewards.size()];
}

void HardModeUIController::Page_OnVisible() {
  goNotificationHardMode->SetActive(false);
  AppController::SetIsRequestHardModePage(false);
  HardModeController::ActualizeLastIndex();
}

}  // namespace peel
