/*
 * Runs endless rounds over the level modes and starts a download for each level that is wanted,
 * missing and unlocked. A pass first lists its levels by the rules of the download plan, then
 * starts them until the slots are full; a routine takes over the rest. Single levels can be
 * requested beside the rounds, and both ways go through `TryDownload` and share `bundles`, which
 * knows what runs and what is done. Modes travel into routines as pointers, so a `LevelMode` must
 * outlive the routines started for it.
 */
#include "puzzle/downloads/download_controller.h"

#include <fmt/format.h>

#include "collections/collection_controller.h"
#include "engine/base/faults.h"
#include "events/daily/daily_challenges_controller.h"
#include "menus/books/normal_levels_unlocker.h"
#include "menus/linear/linear_ftue_books_controller.h"
#include "menus/main/main_menu_ui_controller.h"
#include "puzzle/downloads/download_plan.h"
#include "shell/app_controller.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

constexpr int FramesBeforeFirstPass = 3;
constexpr int FramesBeforeCustomDownload = 4;
constexpr double SecondsBetweenRounds = 10;
constexpr double SecondsBetweenRetries = 5;

bool IsRemoteConfigReady() { return TibController::Instance()->IsRemoteConfigReady(); }

void Append(std::vector<int>& levels, const std::vector<int>& more) {
  levels.insert(levels.end(), more.begin(), more.end());
}

void FillLinearOrder(LinearOrder& order) {
  using Chain = LinearFtueBooksController;
  order.completed = Chain::TotalCompletedLinearLevels();
  order.hardPositions = Chain::HardLevels();
  // The order is reused from pass to pass, so books left from the last one must go before new ones
  // are added.
  order.premiumBooks.clear();
  for (const InstantiatedPremiumLevel& book : Chain::InstantiatedPremiumLevels()) {
    order.premiumBooks.push_back({book.levelNumber, book.atLevel});
  }
  order.positionOfNormalLevel = [](int level) {
    return Chain::GetLinearLevel(LevelMode::Normal, level);
  };
}

void AddDailyLevels(std::vector<int>& levels) {
  using Daily = DailyChallengesController;
  // With no daily levels the clamp below would get an upper bound of 0 under its lower bound of 1.
  if (Daily::LevelCount() == 0) return;
  const Daily& daily = *Daily::Instance();
  AddLevelsOfCalendar(
      {.today = daily.CurrentDate(),
       .isThisMonthUnlocked = Daily::IsThisMonthUnlocked(),
       .lastOpenLevel = Clamp(daily.CurrentLevelIndex() + 1, 1, Daily::LevelCount()),
       .levelOfDay = [](DateTime day) { return Daily::GetLevelIndex(day) + 1; }},
      levels);
}

/// Replaces `levels` by those that a pass over the mode tries, in order. `order` is scratch space.
void FillLevelsToTry(const LevelMode& mode, std::vector<int>& levels, LinearOrder& order) {
  levels.clear();
  if (mode == LevelMode::Daily) return AddDailyLevels(levels);
  const bool isLinear = DownloadController::IsLinearFtueEnabled();
  const bool isChained = isLinear && LinearFtueBooksController::IsLinearFtueLevelMode(mode);
  // The list is already empty at this point, so an excluded mode simply has nothing to try in this
  // pass.
  if (isLinear && LinearFtueBooksController::IsExcludedFromLinearFtue(mode)) return;

  if (!isChained) {
    AddLevelsInWindow(mode, DownloadController::GetHighestPlayableLevel(mode), levels);
  }
  // These levels are added whether or not the mode is chained, and may repeat some that the window
  // has listed.
  if (mode == LevelMode::Normal && NormalLevelsUnlocker::Instance()) {
    Append(levels, NormalLevelsUnlocker::Instance()->LevelsUnlockedViaRV());
  }
  if (isChained) {
    FillLinearOrder(order);
    AddLevelsInLinearOrder(mode, order, levels);
  }
}

bool IsUnlocked(const LevelMode& mode, int level) {
  // Collection books are judged by their own controller, which the plan's rules do not know. While
  // that controller is absent they count as locked.
  if (mode != LevelMode::Collection) {
    return IsEntitledToDownload(mode, level, DownloadController::IsLinearFtueEnabled());
  }
  const Ref<CollectionController> collections = CollectionController::Instance();
  return collections && collections->IsCompleted(level);
}

}  // namespace

void AddDownloads(Node& main) { main.AddChild("DownloadController").Add<DownloadController>(); }

std::string DownloadController::GetCustomLevelKey(const LevelMode& mode, int level) {
  return fmt::format("{}_{}", mode.id, level);
}

int DownloadController::GetHighestPlayableLevel(const LevelMode& mode) {
  const bool followsMainLine = mode == LevelMode::Normal || mode == LevelMode::Hard;
  return followsMainLine ? AppController::Instance()->LevelsUnlocked() : FirstUnfinishedLevel(mode);
}

bool DownloadController::IsLinearFtueEnabled() {
  // While the main menu exists its snapshot decides, not the current value in `AppController`.
  if (MainMenuUIController::Instance()) return MenuSnapshots::IsLinearFTUEEnabledOnStart();
  return AppController::IsLinearFTUEEnabled();
}

bool DownloadController::HasBeenCached(const LevelMode& mode, int level) const {
  // A level below the mode's first downloadable one counts as cached without an entry in
  // `bundles`, and so does every level while downloading is switched off.
  return !AppController::DownloadEnabled() || level < mode.MinLevelToDownload() ||
         bundles.IsCompleted(mode, level);
}

bool DownloadController::IsDownloading(const LevelMode& mode, int level) const {
  return bundles.Progress(mode, level).has_value();
}

float DownloadController::GetDownloadProgress(const LevelMode& mode, int level) const {
  return bundles.Progress(mode, level).value_or(0);
}

void DownloadController::InitiateDownloadCustomLevel(const LevelMode& mode, int level,
                                                     bool autoRetry) {
  // A new key gets an idle handle here, which the next line finds not running. The reference stays
  // valid because a map does not move its elements on insertion.
  RoutineHandle& routine = customLevelDownloads[GetCustomLevelKey(mode, level)];
  if (!routine.IsRunning()) {
    routine = StartRoutine(CheckForDownloadCustomLevel(&mode, level, autoRetry));
  }
}

void DownloadController::ReDownloadCustomLevel(const LevelMode& mode, int level) {
  StartRoutine(DeleteAndDownload(&mode, level));
}

void DownloadController::DeleteCache(const LevelMode& mode, int level) {
  StartRoutine(bundles.Delete(&mode, level));
}

void DownloadController::ForceCheckForDownload(const LevelMode& mode) { StartPass(mode); }

void DownloadController::OnStart() { StartRoutine(MainLoop()); }

Routine DownloadController::MainLoop() {
  // The unlocked levels and the elapsed day are brought up to date once before the first round,
  // since the passes build their lists from them.
  co_await WaitFrames(FramesBeforeFirstPass);
  co_await WaitUntil(DailyChallengesController::Instance);
  AppController::Instance()->CalculateLevelsUnlock();
  DailyChallengesController::Instance()->ActualizeElapsedDay();
  while (true) {
    co_await WaitUntil(IsRemoteConfigReady);
    // Each pass is awaited before the next mode begins, so modes that come earlier in `All` get
    // the slots first.
    for (const LevelMode* mode : LevelMode::All) co_await StartPass(*mode);
    for (const LevelMode* mode : LevelMode::All) {
      // Downloads requested singly count here too, because they are entered in the same `bundles`.
      // A new round starts only after the running ones of each mode have ended and the pause has
      // passed.
      co_await WaitWhile([&] { return bundles.IsAnyRunning(*mode); });
    }
    co_await WaitSeconds(SecondsBetweenRounds);
  }
}

RoutineHandle DownloadController::StartPass(const LevelMode& mode) {
  // Most rounds find nothing to fetch: those run in place, in reused lists, and allocate nothing.
  // A fault in one pass must not end all downloading, so it is reported as a routine's would be.
  try {
    // `passLevels` is shared by all passes and is overwritten by the next one.
    FillLevelsToTry(mode, passLevels, passOrder);
    const size_t next = StartDownloads(mode, passLevels, 0);
    if (next == passLevels.size()) return {};
    // If the slots fill up on the fourth of 30 levels, `next` is 4 and the routine carries on from
    // index 4 with its own copy of the list.
    return StartRoutine(FinishPass(&mode, passLevels, next));
  } catch (...) {
    Faults::ReportCurrent("a download pass");
    return {};
  }
}

size_t DownloadController::StartDownloads(const LevelMode& mode, std::span<const int> levels,
                                          size_t next) {
  while (next < levels.size()) {
    TryDownload(mode, levels[next++]);
    // The check follows the attempt, so each call moves `next` on by at least one and the loop in
    // `FinishPass` comes to an end.
    if (!HasFreeSlot()) break;
  }
  return next;
}

// `levels` is taken by value on purpose: the routine outlives the call, and a reference to
// `passLevels` would show it another mode's levels after the first wait.
Routine DownloadController::FinishPass(const LevelMode* mode, std::vector<int> levels,
                                       size_t next) {
  while (next < levels.size()) {
    co_await WaitUntil([this] { return HasFreeSlot(); });
    next = StartDownloads(*mode, levels, next);
  }
}

Routine DownloadController::CheckForDownloadCustomLevel(const LevelMode* mode, int level,
                                                        bool autoRetry) {
  co_await WaitFrames(FramesBeforeCustomDownload);
  do {
    if (!IsRemoteConfigReady()) {
      co_await NextFrame();
      continue;
    }
    // No free slot is awaited before this attempt, as the level is wanted out of turn.
    co_await TryDownload(*mode, level);
    co_await WaitUntil([this] { return HasFreeSlot(); });
    // A level that was fetched, or needs no fetching, ends the routine. Otherwise `autoRetry`
    // decides between a pause with another attempt and giving up.
    if (HasBeenCached(*mode, level)) co_return;
    if (autoRetry) co_await WaitSeconds(SecondsBetweenRetries);
  } while (autoRetry);
}

Routine DownloadController::DeleteAndDownload(const LevelMode* mode, int level) {
  // Clearing has to finish before the new request, or it could take away what was just fetched.
  co_await bundles.Delete(mode, level);
  InitiateDownloadCustomLevel(*mode, level, /*autoRetry=*/true);
}

RoutineHandle DownloadController::TryDownload(const LevelMode& mode, int level) {
  if (!AppController::DownloadEnabled()) return {};
  // The entitlement is asked last because it can mean loading a VIP level's saved board; levels
  // that need no download never get that far. An empty handle tells the caller that nothing was
  // started.
  if (!bundles.NeedsDownload(mode, level) || !IsUnlocked(mode, level)) return {};
  return StartRoutine(bundles.Download(&mode, level));
}

}  // namespace peel
