#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "core/levels/level_mode.h"
#include "engine/base/object.h"
#include "engine/routine/task.h"

namespace peel {

/// Fetches and drops the bundles of single levels, and knows how each level stands. Nothing of that
/// is saved but the bundles' versions: after a launch, asking for its size finds a cached bundle.
class LevelBundles : public Object {
 public:
  /// Registers the version variable of every bundle that has none yet.
  static void RegisterVersionVariables();

  /// Whether the level's content is known to be on the device.
  bool IsCompleted(const LevelMode& mode, int level) const;
  /// From 0 to 1 while a download runs.
  std::optional<float> Progress(const LevelMode& mode, int level) const;
  int RunningCount() const { return static_cast<int>(running.size()); }
  bool IsAnyRunning(const LevelMode& mode) const;

  /// False while a download runs, and for a completed level whose version is the wanted one.
  bool NeedsDownload(const LevelMode& mode, int level) const;

  /// Counts as running from its first step. A failure is logged and leaves the level as not cached.
  Routine Download(const LevelMode* mode, int level);
  Routine Delete(const LevelMode* mode, int level);

 private:
  using Key = std::pair<const LevelMode*, int>;

  Task<bool> Fetch(Key key, std::string bundle);

  std::map<Key, float> running;
  /// Each with the version that was wanted then.
  std::map<Key, std::optional<int>> completed;
};

}  // namespace peel
