#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/task.h"

namespace peel {

/// The players whom the player follows. The server keeps the list; this is a copy of it.
class LeaderboardsFollowedUserManager {
 public:
  LeaderboardsFollowedUserManager() = delete;

  /// Loads the list, and answers whether that worked.
  static Task<bool> Init();
  static bool IsInitialized() { return followedUsers.has_value(); }
  /// Returns to the state before `Init`.
  static void Reset() { followedUsers.reset(); }

  static Task<bool> FollowUser(std::string userId);
  static Task<bool> UnfollowUser(std::string userId);

  /// Logs an error and answers false before `Init` has succeeded.
  static bool IsUserFollowed(std::string_view userId);

 private:
  static inline std::optional<std::vector<std::string>> followedUsers;
};

}  // namespace peel
