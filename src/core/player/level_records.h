#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/levels/level_mode.h"
#include "core/player/records.h"
#include "core/save/secure_prefs.h"

namespace peel {

/// The saved boards of levels, and what follows from them. A board that was never saved loads as an
/// empty record. Reached through UserData.
class LevelRecords {
 public:
  /// The save key of a level's board. The city has one record, whatever the level.
  static std::string GetPrefsKey(const LevelMode& mode, int64_t level);

  static bool HasLevelInfo(const LevelMode& mode, int64_t level);
  template <Record T = LevelInfo>
  static T LoadLevel(const LevelMode& mode, int64_t level) {
    return SecurePrefs::GetJson<T>(GetPrefsKey(mode, level));
  }
  /// The saved board, or none when it was never saved or could not be read.
  template <Record T = LevelInfo>
  static std::optional<T> FindLevel(const LevelMode& mode, int64_t level) {
    T info = LoadLevel<T>(mode, level);
    if (!HasLevelInfo(mode, level)) return std::nullopt;
    return info;
  }
  static void SaveLevel(const LevelMode& mode, int64_t level, const LevelInfo& info);
  static void ResetLevel(const LevelMode& mode, int64_t level);

  // An event book has a board for each year in which it runs.
  static bool HasLevelEventInfo(const LevelMode& mode, int64_t level, std::string_view year);
  static LevelInfo LoadLevelEvent(const LevelMode& mode, int64_t level, std::string_view year);
  static void SaveLevelEvent(const LevelMode& mode, int64_t level, std::string_view year,
                             std::vector<int> placedStickers, std::vector<int> bookmarkedStickers,
                             Vec3 camPosition, float orthoSize);
  static void ResetLevelEvent(const LevelMode& mode, int64_t level, std::string_view year);

  static LevelInfo LoadLevelWinter(std::string_view year);
  static void SaveLevelWinter(std::string_view year, std::vector<int> placedStickers,
                              Vec3 camPosition, float orthoSize);

  static LevelTreeInfo LoadLevelTree();
  static void SaveLevelTree(std::vector<int> placedStickers, std::vector<int> placedPositions,
                            std::vector<int> bookmarkedStickers, Vec3 camPosition, float orthoSize);

  static bool HasBuildingInfo();
  static BuildingInfo LoadBuildingInfo();
  static void SaveLevelBuilding(const BuildingInfo& info);

  /// Whether a Daily level was scored, or another level's saved board is full. The weekly switch
  /// defaults to the application's. Throws when the level has no metadata.
  static bool IsLevelCompleted(const LevelMode& mode, int64_t level,
                               std::optional<bool> isWeeklyLeaderboardEnabled = std::nullopt,
                               bool isCatLevelEnabled = false);

  /// The end of the unbroken run of scored Normal levels that starts at level 1.
  static int64_t HighestCompletedNormalLevel();
  static int64_t TotalCompletedNormalLevel();

  /// Rewarded videos watched towards a book on the premium page.
  static int GetPremiumLevelInPremiumPageWatchRVCount(const LevelMode& mode, int64_t level);
  static void IncreasePremiumLevelInPremiumPageWatchRVCount(const LevelMode& mode, int64_t level);

  /// Whether a level's first-time reveal is over. Daily levels have none.
  static bool IsLevelFTUECompleted(const LevelMode& mode, int64_t level);
  static void MarkLevelFTUECompleted(const LevelMode& mode, int64_t level);
  static int GetLevelFTUERevealStep(const LevelMode& mode, int64_t level);
  static void SetLevelFTUERevealStep(const LevelMode& mode, int64_t level, int step);
};

}  // namespace peel
