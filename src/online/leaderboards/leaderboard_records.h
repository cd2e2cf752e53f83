#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/date_time.h"
#include "engine/base/json_reader.h"

namespace peel {

// What the game server's leaderboard functions answer. Each Read takes the fields that are there
// and throws a DataError for one of the wrong kind.

/// One row of a leaderboard.
struct LeaderboardRecord {
  std::string ownerId;
  /// 1 for the best row.
  int32_t rank = 0;
  std::string username;
  int32_t score = 0;
  /// A line that the list view inserts itself, not a player.
  bool isSeparator = false;

  static LeaderboardRecord Read(const JsonReader& json);
};

/// One page of rows. A failed call gives one with nothing in it.
struct LeaderboardRecordList {
  /// The list view treats absent rows differently from no rows.
  std::optional<std::vector<LeaderboardRecord>> records;
  /// Empty on the last page.
  std::string nextCursor;
  std::string prevCursor;

  static LeaderboardRecordList Read(const JsonReader& json);
};

/// A listed player's public profile.
struct UserProfileData {
  std::string ownerId;
  std::string username;
  std::string displayname;
  std::string avaFrameUrl;
};

enum class LeaderboardSortOrder { Asc, Desc };
enum class LeaderboardOperator { Best, Set, Incr, Decr };

/// What leaderboards and tournaments have in common. Their dates are in the device's local time.
struct LeaderboardBaseData {
  std::string id;
  std::string title;
  std::string description;
  int32_t category = 0;
  bool authoritative = false;
  LeaderboardSortOrder sortOrder = LeaderboardSortOrder::Asc;
  LeaderboardOperator scoreOperator = LeaderboardOperator::Best;

  /// The id without the application's prefix.
  std::string GetShortId() const;

  static DateTime UnixTimeStampToDateTime(int64_t seconds);
  static LeaderboardBaseData Read(const JsonReader& json);
};

struct LeaderboardMetaData {
  std::string groupId;
  std::string resetScheduleName;
  std::string title;
  std::string description;
};

struct LeaderboardData : LeaderboardBaseData {
  int64_t createTime = 0;
  std::optional<LeaderboardMetaData> metadata;

  DateTime GetCreateTime() const { return UnixTimeStampToDateTime(createTime); }

  static LeaderboardData Read(const JsonReader& json);
};

/// Leaderboards that are shown as the sub-boards of one.
struct LeaderboardGroup {
  std::string id;
  std::vector<LeaderboardData> subLeaderboards;

  static LeaderboardGroup Read(const JsonReader& json);
};

struct TournamentRegion {
  /// Two-letter country codes.
  std::vector<std::string> countries;
  std::vector<std::string> subRegions;
};

struct TournamentMetadata {
  std::optional<TournamentRegion> allowedRegions;
  /// The tournament is split into groups, whose rows the list view ranks itself.
  bool subGroups = false;
};

/// Its times are unix seconds.
struct TournamentData : LeaderboardBaseData {
  int64_t createTime = 0;
  int64_t startTime = 0;
  std::optional<int64_t> endTime;
  /// The window that is running, or the next one.
  int64_t startActive = 0;
  int64_t endActive = 0;
  bool canEnter = false;
  int64_t size = 0;
  int64_t maxSize = 0;
  int64_t duration = 0;
  std::optional<TournamentMetadata> metadata;

  DateTime GetCreateTime() const { return UnixTimeStampToDateTime(createTime); }
  DateTime GetStartTime() const { return UnixTimeStampToDateTime(startTime); }
  DateTime GetStartActive() const { return UnixTimeStampToDateTime(startActive); }
  DateTime GetEndActive() const { return UnixTimeStampToDateTime(endActive); }
  /// The last possible date for a tournament without an end.
  DateTime GetEndTime() const;

  static TournamentData Read(const JsonReader& json);
};

/// Base of the rewards that wait on the server to be claimed.
struct RewardBase {
  std::string rewardId;

  static RewardBase Read(const JsonReader& json) { return {json["rewardId"].TextOr("")}; }
};

/// The server's notice that a tournament's window has ended.
struct TournamentEndedMessage {
  int32_t rank = 0;
  int32_t score = 0;
  std::string tournamentId;

  std::string GetShortTournamentId() const;

  static TournamentEndedMessage Read(const JsonReader& json);
};

/// Reads each item of a list, which may be absent, with `T::Read`.
template <class T>
std::vector<T> ReadEach(const JsonReader& list) {
  std::vector<T> all;
  for (const JsonReader& item : list.ItemsOrNone()) all.push_back(T::Read(item));
  return all;
}

}  // namespace peel
