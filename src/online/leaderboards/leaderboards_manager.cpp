/*
 * Turns each board request into one server call and parses the payload into records. The three
 * page loaders share a single server function and differ in the fields they send, while scores,
 * the board list and single boards have functions of their own. Nothing is kept between calls, so
 * paging depends on the caller handing back a cursor from an earlier page.
 */
#include "online/leaderboards/leaderboards_manager.h"

#include "online/leaderboards/server_rpc.h"

namespace peel {
namespace {

// The variant goes into the failure text alone: "AroundPlayer" logs
// "ListLeaderboardRecordsAroundPlayer rpc is not successful", while the function that is called
// stays the same.
Task<LeaderboardRecordList> ListRecords(std::string variant, EventData fields) {
  const std::string name = "ListLeaderboardRecords";
  const auto payload = co_await CallServer({.name = name,
                                            .fields = std::move(fields),
                                            .announcement = "calling list leaderboard records",
                                            .failure = name + variant + " rpc is not successful"});
  // This page has absent records rather than an empty list, so a failure stays distinct from a
  // board without rows.
  if (!payload) co_return {};
  co_return LeaderboardRecordList::Read(JsonReader::Parse(*payload, name));
}

}  // namespace

Task<LeaderboardRecordList> LeaderboardsManager::LoadLeaderboardRecords(std::string leaderboardId,
                                                                        std::string cursor,
                                                                        int32_t limit) {
  return ListRecords("", {{"leaderboardId", leaderboardId}, {"cursor", cursor}, {"limit", limit}});
}

Task<LeaderboardRecordList> LeaderboardsManager::LoadLeaderboardRecordsAroundPlayer(
    std::string leaderboardId, int32_t limit) {
  return ListRecords("AroundPlayer",
                     {{"leaderboardId", leaderboardId}, {"limit", limit}, {"aroundUser", true}});
}

Task<LeaderboardRecordList> LeaderboardsManager::LoadLeaderboardRecordsOfFollowedUsers(
    std::string leaderboardId, int32_t limit) {
  return ListRecords(
      "OfFollowedUsers",
      {{"leaderboardId", leaderboardId}, {"limit", limit}, {"onlyFollowedUsers", true}});
}

Task<bool> LeaderboardsManager::RecordScore(std::string leaderboardId, int32_t score) {
  const auto payload =
      co_await CallServer({.name = "WriteLeaderboardRecord",
                           .fields = {{"leaderboardId", leaderboardId}, {"score", score}},
                           .logsPayload = true});
  // The payload is logged but not parsed: true means that the call succeeded and says nothing of
  // the player's resulting score or rank.
  co_return payload.has_value();
}

Task<std::optional<std::vector<LeaderboardGroup>>> LeaderboardsManager::ListLeaderboards() {
  const auto payload = co_await CallServer({"ListLeaderboards"});
  // Nothing stands for a failed call; a server without boards gives an empty vector instead.
  if (!payload) co_return std::nullopt;
  co_return ReadEach<LeaderboardGroup>(JsonReader::Parse(*payload, "ListLeaderboards"));
}

Task<std::optional<LeaderboardData>> LeaderboardsManager::GetLeaderboard(std::string id) {
  const auto payload = co_await CallServer({"GetLeaderboard", {{"leaderboardId", id}}});
  if (!payload) co_return std::nullopt;
  co_return LeaderboardData::Read(JsonReader::Parse(*payload, "GetLeaderboard"));
}

}  // namespace peel
