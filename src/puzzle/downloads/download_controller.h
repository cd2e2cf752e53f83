#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "core/framework/scene_singleton.h"
#include "core/levels/level_mode.h"
#include "puzzle/downloads/download_plan.h"
#include "puzzle/downloads/level_bundles.h"

namespace peel {

/// Keeps the books near the player's progress on the device ahead of play, and tells the book cards
/// how far each has got. It lives in "Main" and goes over every mode for as long as the game runs.
class DownloadController : public SceneSingleton<DownloadController> {
 public:
  static constexpr int ConcurrentDownloadLimit = 10;

  /// Registers the remote version of every bundle. The chapters must have been assigned.
  static void SetupRemoteVars() { LevelBundles::RegisterVersionVariables(); }

  static std::string GetCustomLevelKey(const LevelMode& mode, int level);
  static int GetHighestPlayableLevel(const LevelMode& mode);
  static bool IsLinearFtueEnabled();

  /// Whether the level can be played without a download.
  bool HasBeenCached(const LevelMode& mode, int level) const;
  bool IsDownloading(const LevelMode& mode, int level) const;
  /// From 0 to 1, and 0 when no download runs.
  float GetDownloadProgress(const LevelMode& mode, int level) const;
  int GetDownloadInProgressCount() const { return bundles.RunningCount(); }

  /// Fetches one level out of turn, unless that is already under way.
  void InitiateDownloadCustomLevel(const LevelMode& mode, int level, bool autoRetry);
  /// Drops a level's bundle and fetches it until that works.
  void ReDownloadCustomLevel(const LevelMode& mode, int level);
  /// Drops a level's bundle; a later pass fetches it again.
  void DeleteCache(const LevelMode& mode, int level);
  /// Goes over a mode now, after one of its books was unlocked.
  void ForceCheckForDownload(const LevelMode& mode);

 private:
  void OnStart() override;

  Routine MainLoop();
  /// Goes over the levels that the mode may fetch now; a routine finishes the pass when every
  /// slot is taken, and the answer is that routine's.
  RoutineHandle StartPass(const LevelMode& mode);
  /// Tries the levels from `next` on while a slot is free; answers where it stopped.
  size_t StartDownloads(const LevelMode& mode, std::span<const int> levels, size_t next);
  Routine FinishPass(const LevelMode* mode, std::vector<int> levels, size_t next);
  Routine CheckForDownloadCustomLevel(const LevelMode* mode, int level, bool autoRetry);
  Routine DeleteAndDownload(const LevelMode* mode, int level);

  /// Starts a download when the level needs one and the player may have it.
  RoutineHandle TryDownload(const LevelMode& mode, int level);
  bool HasFreeSlot() const { return bundles.RunningCount() < ConcurrentDownloadLimit; }

  LevelBundles bundles;
  std::map<std::string, RoutineHandle> customLevelDownloads;
  std::vector<int> passLevels;
  LinearOrder passOrder;
};

/// Adds the download controller to "Main".
void AddDownloads(Node& main);

}  // namespace peel
