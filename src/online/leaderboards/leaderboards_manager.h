#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/task.h"
#include "online/leaderboards/leaderboard_records.h"

namespace peel {

/// Reads and writes the game server's boards, by their short ids. Await these inside a routine. A
/// failed call is logged and gives nothing, false or an empty page; an unreadable answer throws.
class LeaderboardsManager {
 public:
  LeaderboardsManager() = delete;

  /// One page from the cursor on; the first page's cursor is empty.
  static Task<LeaderboardRecordList> LoadLeaderboardRecords(std::string leaderboardId,
                                                            std::string cursor, int32_t limit);
  static Task<LeaderboardRecordList> LoadLeaderboardRecordsAroundPlayer(std::string leaderboardId,
                                                                        int32_t limit);
  static Task<LeaderboardRecordList> LoadLeaderboardRecordsOfFollowedUsers(
      std::string leaderboardId, int32_t limit);

  static Task<bool> RecordScore(std::string leaderboardId, int32_t score);
  static Task<std::optional<std::vector<LeaderboardGroup>>> ListLeaderboards();
  static Task<std::optional<LeaderboardData>> GetLeaderboard(std::string id);
};

}  // namespace peel
