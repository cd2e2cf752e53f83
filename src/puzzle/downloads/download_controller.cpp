#include "puzzle/downloads/download_controller.h"

#include <fmt/format.h>

#include "puzzle/downloads/download_plan.h"

namespace peel {
namespace {

constexpr int FramesBeforeFirstPass = 3;
constexpr int FramesBeforeCustomDownload = 4;
constexpr double SecondsBetweenRounds = 10;
constexpr double SecondsBetweenRetries = 5;

// Not yet built: what the other controllers have to say.
bool IsRemoteConfigReady() { return true; }
std::vector<int> LevelsToTry(const LevelMode& mode) { return LevelsInWindow(mode, 2); }
bool IsUnlocked(const LevelMode& mode, int level) {
  return IsEntitledToDownload(mode, level, false);
}

}  // namespace

void AddDownloads(Node& main) { main.AddChild("DownloadController").Add<DownloadController>(); }

std::string DownloadController::GetCustomLevelKey(const LevelMode& mode, int level) {
  return fmt::format("{}_{}", mode.id, level);
}

int DownloadController::GetHighestPlayableLevel(const LevelMode& mode) {
  return FirstUnfinishedLevel(mode);
}

bool DownloadController::IsLinearFtueEnabled() { return false; }

bool DownloadController::HasBeenCached(const LevelMode& mode, int level) const {
  return level < mode.MinLevelToDownload() || bundles.IsCompleted(mode, level);
}

bool DownloadController::IsDownloading(const LevelMode& mode, int level) const {
  return bundles.Progress(mode, level).has_value();
}

float DownloadController::GetDownloadProgress(const LevelMode& mode, int level) const {
  return bundles.Progress(mode, level).value_or(0);
}

void DownloadController::InitiateDownloadCustomLevel(const LevelMode& mode, int level,
                                                     bool autoRetry) {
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

void DownloadController::ForceCheckForDownload(const LevelMode& mode) { StartRoutine(Pass(&mode)); }

void DownloadController::OnStart() { StartRoutine(MainLoop()); }

Routine DownloadController::MainLoop() {
  co_await WaitFrames(FramesBeforeFirstPass);
  // Not yet built: bringing the unlocked levels and the day up to date.
  while (true) {
    co_await WaitUntil(IsRemoteConfigReady);
    // Each pass is a routine of its own, so that a fault in one does not end all downloading.
    for (const LevelMode* mode : LevelMode::All) co_await StartRoutine(Pass(mode));
    for (const LevelMode* mode : LevelMode::All) {
      co_await WaitWhile([&] { return bundles.IsAnyRunning(*mode); });
    }
    co_await WaitSeconds(SecondsBetweenRounds);
  }
}

Routine DownloadController::Pass(const LevelMode* mode) {
  for (const int level : LevelsToTry(*mode)) {
    TryDownload(*mode, level);
    co_await WaitUntil([this] { return HasFreeSlot(); });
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
    co_await TryDownload(*mode, level);
    co_await WaitUntil([this] { return HasFreeSlot(); });
    if (HasBeenCached(*mode, level)) co_return;
    if (autoRetry) co_await WaitSeconds(SecondsBetweenRetries);
  } while (autoRetry);
}

Routine DownloadController::DeleteAndDownload(const LevelMode* mode, int level) {
  co_await bundles.Delete(mode, level);
  InitiateDownloadCustomLevel(*mode, level, /*autoRetry=*/true);
}

RoutineHandle DownloadController::TryDownload(const LevelMode& mode, int level) {
  if (!bundles.NeedsDownload(mode, level) || !IsUnlocked(mode, level)) return {};
  return StartRoutine(bundles.Download(&mode, level));
}

}  // namespace peel
