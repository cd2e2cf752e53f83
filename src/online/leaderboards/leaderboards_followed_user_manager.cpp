/*
 * Keeps one static copy of the server's follow list and changes it only after the server has
 * confirmed the change. All its server calls go through one helper that turns both a failed call
 * and a refused request into the same empty result. Init has to succeed before follows and
 * unfollows are mirrored locally and before a lookup can answer true.
 */
#include "online/leaderboards/leaderboards_followed_user_manager.h"

#include <algorithm>

#include "engine/base/json_reader.h"
#include "engine/base/log.h"
#include "online/leaderboards/server_rpc.h"

namespace peel {
namespace {

/// The answer, when both the call and the function that it ran succeeded.
Task<std::optional<JsonReader>> CallForSuccess(ServerRpc rpc) {
  // Passes a copy of the rpc, because its name is still read below when the answer is parsed.
  const auto payload = co_await CallServer(rpc);
  if (!payload) co_return std::nullopt;
  const JsonReader answer = JsonReader::Parse(*payload, rpc.name);
  // An answer without "success" counts as refused, like an explicit false.
  co_return answer["success"].BoolOr(false) ? std::optional(answer) : std::nullopt;
}

}  // namespace

Task<bool> LeaderboardsFollowedUserManager::Init() {
  const auto answer = co_await CallForSuccess({.name = "GetFollowedUsers",
                                               .announcement = "calling get followed users",
                                               .failure = "GetFollowedUsers is not successful"});
  // A failed reload leaves the earlier list in place. An answer that lists nobody still counts as
  // initialised, because the optional then holds an empty list.
  if (answer) followedUsers = (*answer)["followedUsers"].TextsOrNone();
  co_return answer.has_value();
}

Task<bool> LeaderboardsFollowedUserManager::FollowUser(std::string userId) {
  const auto answer = co_await CallForSuccess({.name = "FollowUser",
                                               .fields = {{"userId", userId}},
                                               .announcement = "calling follow user " + userId});
  // The list is tested after the await, since Reset may have run meanwhile. Without a loaded list
  // the result is still true when the server accepted the follow.
  if (answer && followedUsers) followedUsers->push_back(userId);
  co_return answer.has_value();
}

Task<bool> LeaderboardsFollowedUserManager::UnfollowUser(std::string userId) {
  const auto answer = co_await CallForSuccess({.name = "UnfollowUser",
                                               .fields = {{"userId", userId}},
                                               .announcement = "calling unfollow user " + userId,
                                               .failure = "UnFollowUser rpc not successful"});
  if (answer && followedUsers) {
    const auto found = std::find(followedUsers->begin(), followedUsers->end(), userId);
    if (found != followedUsers->end()) followedUsers->erase(found);
  }
  co_return answer.has_value();
}

bool LeaderboardsFollowedUserManager::IsUserFollowed(std::string_view userId) {
  if (!followedUsers) {
    LogError("Leaderboards Followed User Manager is not initialized. Call Init first");
    return false;
  }
  return std::find(followedUsers->begin(), followedUsers->end(), userId) != followedUsers->end();
}

}  // namespace peel
