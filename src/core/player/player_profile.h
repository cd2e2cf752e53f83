#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/player/records.h"
#include "engine/base/signal.h"

namespace peel {

/// One row of a leaderboard.
struct PlayerLeaderboardData {
  std::string ownerId;
  std::string rank;
  int64_t score = 0;
  ProfileData profileData;
};

/// Who the player is to others: id, name, avatar and frame. Reached through UserData.
class PlayerProfile {
 public:
  static inline Signal<> onProfileCached;
  static inline Signal<> onProfileUpdated;
  static inline Signal<> onLeaderboardCached;

  /// The id that the game server last gave, or "".
  static const std::string& UserID();
  static void SetUserID(std::string_view id);

  static const ProfileData& GetProfileData();
  /// Takes over and saves a profile fetched from the server, except for the fields it left blank.
  static void CacheProfileData(const ProfileData& loaded, bool runOnProfileCachedAction);
  /// Saves the player's edit and sends it to the server. `onProfileUpdated` is raised now, and
  /// again when the server has answered.
  static void UpdateProfileData(const ProfileData& updated);

  /// Leaderboard rows by owner. They are never saved.
  static const std::map<std::string, PlayerLeaderboardData>& GetCachedLeaderboardDatas();
  static void CacheLeaderboardData(const std::vector<PlayerLeaderboardData>& rows);

 protected:
  static void LoadOrCreateProfile();
  static void ResetProfile();

 private:
  friend class Wallet;

  static void UpdateCachedScore(const std::string& ownerId, int64_t score);
};

}  // namespace peel
