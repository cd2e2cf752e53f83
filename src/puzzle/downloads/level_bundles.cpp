/*
 * Keeps track of which level bundles are on the device and at what version, and fetches or clears
 * them through the bundle service. A level moves from no entry to `running`, which holds its
 * progress, and on success to `completed`, which holds the version that was wanted at the start.
 * The version last downloaded is also stored in the preferences, so that a later run of the game
 * can tell a stale cache. Entries are keyed by the address of the mode, so callers must pass the
 * same `LevelMode` object each time.
 */
#include "puzzle/downloads/level_bundles.h"

#include <algorithm>

#include "core/save/remote_vars.h"
#include "core/save/save_key.h"
#include "core/save/secure_prefs.h"
#include "engine/base/log.h"
#include "engine/routine/waits.h"
#include "platform/bundle_service.h"

namespace peel {
namespace {

constexpr const char* PrefsBundleVersionPrefix = "bundle_version_";
constexpr const char* RemoteVarsBundleVersionPrefix = "bv_";
constexpr const char* AddressPrefix = "Items/";

/// Empty for a level that ships with the game.
std::string_view BundleOf(const LevelMode& mode, int level) {
  const LevelMetadata* metadata = mode.LoadMetadata(level);
  // The view does not own its characters, which is why the routines below copy it into a string
  // before they first wait.
  return metadata ? std::string_view(metadata->remoteTemplateName) : "";
}

std::optional<int> WantedVersion(std::string_view bundle) {
  // On the stack: every download pass asks this of each level in reach.
  const SaveKey id(RemoteVarsBundleVersionPrefix, bundle);
  // No version is wanted for a level that ships with the game or a bundle without a remote
  // variable.
  if (bundle.empty() || !RemoteVars::Has(id)) return std::nullopt;
  // A version that is no number must not stop the downloads.
  return TryParse<int>(RemoteVars::Get<std::string>(id));
}

/// Answers "True" or "False", for the log.
Task<std::string> ClearCache(std::string bundle) {
  const bool isCleared = co_await WaitForAnswer<bool>(
      [&](auto done) { BundleService::Get().ClearCache(AddressPrefix + bundle, done); });
  co_return isCleared ? "True" : "False";
}

}  // namespace

void LevelBundles::RegisterVersionVariables() {
  for (const LevelMode* mode : LevelMode::All) {
    for (int level = 1; level <= mode->Chapter().levelCount; ++level) {
      const std::string_view bundle = BundleOf(*mode, level);
      const SaveKey id(RemoteVarsBundleVersionPrefix, bundle);
      // An existing variable is left alone, so levels that share a bundle register it once.
      if (!bundle.empty() && !RemoteVars::Has(id)) RemoteVars::Add(id, int64_t{0});
    }
  }
}

bool LevelBundles::IsCompleted(const LevelMode& mode, int level) const {
  return completed.contains({&mode, level});
}

std::optional<float> LevelBundles::Progress(const LevelMode& mode, int level) const {
  const auto found = running.find({&mode, level});
  return found == running.end() ? std::nullopt : std::optional(found->second);
}

bool LevelBundles::IsAnyRunning(const LevelMode& mode) const {
  return std::any_of(running.begin(), running.end(),
                     [&](const auto& entry) { return entry.first.first == &mode; });
}

bool LevelBundles::NeedsDownload(const LevelMode& mode, int level) const {
  if (running.contains({&mode, level})) return false;
  const auto found = completed.find({&mode, level});
  // A completed level is fetched again once the wanted version changes: completed at 2 and now
  // wanted at 3, it needs a download. A local level was completed with no version and wants none,
  // so the two compare equal.
  return found == completed.end() || found->second != WantedVersion(BundleOf(mode, level));
}

Routine LevelBundles::Download(const LevelMode* mode, int level) {
  const Key key{mode, level};
  const std::string bundle(BundleOf(*mode, level));
  if (bundle.empty()) {
    LogInfo("Level {} is available locally", level);
    // The entry keeps later passes from trying this level again.
    completed[key] = std::nullopt;
    co_return;
  }
  LogInfo("Starting to download bundle {}", bundle);
  const std::optional<int> version = WantedVersion(bundle);
  const int stored = SecurePrefs::GetInt(PrefsBundleVersionPrefix + bundle);
  // From here until the end the level counts as running and not as completed, even if an older
  // bundle had been complete. The `running` entry also turns away a second download of the same
  // level.
  completed.erase(key);
  running[key] = 0;
  // A cache stored at version 2 is cleared when 3 is wanted; at equal versions, or with none
  // wanted, it is kept.
  if (version && *version != stored) {
    LogInfo("Version mismatch for bundle {}: stored {}, expected {}", bundle, stored, *version);
    LogInfo("Clear cache operation result: {}", co_await ClearCache(bundle));
  }
  const bool isCached = co_await Fetch(key, bundle);
  // An entry that has gone means that the level's cache was deleted meanwhile.
  if (running.erase(key) > 0 && isCached) completed[key] = version;
}

Task<bool> LevelBundles::Fetch(Key key, std::string bundle) {
  const std::string address = AddressPrefix + bundle;
  const int version = WantedVersion(bundle).value_or(0);
  const auto size = co_await WaitForAnswer<std::optional<uint64_t>>(
      [&](auto done) { BundleService::Get().GetDownloadSize(address, done); });
  // No size at all is a failure, whereas a size of 0 means that nothing is left to fetch.
  if (!size) {
    LogError("Failed to get download size for bundle {}", bundle);
    co_return false;
  }
  if (*size == 0) {
    LogInfo("Bundle {} has been cached previously, skipping download...", bundle);
    co_return true;
  }

  const Callback<float> onProgress(this, [this, key](float progress) {
    // A lookup rather than `running[key]`, which would bring back an entry that `Delete` has
    // removed.
    if (const auto found = running.find(key); found != running.end()) found->second = progress;
  });
  const auto download = [&](auto done) {
    BundleService::Get().Download(address, onProgress, done);
  };
  if (!co_await WaitForAnswer<bool>(download)) {
    LogError("Failed to download bundle {}", bundle);
    co_return false;
  }
  // Written only after success: a failed attempt leaves the old number in place, so the next one
  // finds the same mismatch.
  SecurePrefs::SetInt(PrefsBundleVersionPrefix + bundle, version);
  LogInfo("Successfully downloaded bundle {}", bundle);
  co_return true;
}

Routine LevelBundles::Delete(const LevelMode* mode, int level) {
  const std::string bundle(BundleOf(*mode, level));
  if (bundle.empty()) co_return;
  // Both entries go before the wait, so the level stops counting as complete at once, and a
  // download under way will find its entry gone and not mark the level as completed.
  completed.erase({mode, level});
  running.erase({mode, level});
  LogInfo("Clear cache operation result (DeleteCache) : {}", co_await ClearCache(bundle));
}

}  // namespace peel
