/*
 * Keeps the player's id, profile and leaderboard rows in one in-memory struct, and writes the id
 * and the profile through to SecurePrefs as they change. LoadOrCreateProfile fills the profile;
 * until it has run, GetProfileData returns blank fields. An edit passes through UpdateProfileData,
 * which saves by way of CacheProfileData and then hands a copy to the server hook.
 */
#include "core/player/player_profile.h"

#include "core/player/grant.h"
#include "core/player/user_data_hooks.h"
#include "core/save/secure_prefs.h"
#include "core/util/time_format.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"

namespace peel {
namespace {

constexpr std::string_view PrefsUserId = "user_id";
constexpr std::string_view PrefsProfileData = "profile_data";

constexpr int FirstPlayerNumber = 1000;
constexpr int PlayerNumberLimit = 9000;

struct Identity {
  std::string userID;
  ProfileData profile;
  std::map<std::string, PlayerLeaderboardData> leaderboardData;
};

Identity identity;

ProfileData DefaultProfile() {
  const int number = Random::Shared().Range(FirstPlayerNumber, PlayerNumberLimit);
  return {.displayName = "Player" + std::to_string(number),
          .avatarId = "avatar_basic_1",
          .frameId = "frame_default",
          .updateTime = ToLongDateText(Clock::Get().LocalNow())};
}

// Blankness is judged on the trimmed text, but the text is stored as it came, so " Ann " keeps its
// spaces.
void TakeUnlessBlank(std::string& field, const std::string& loaded) {
  if (!TrimBlanks(loaded).empty()) field = loaded;
}

}  // namespace

const std::string& PlayerProfile::UserID() {
  // While the id in memory is empty, each call looks in the store again.
  if (identity.userID.empty()) identity.userID = SecurePrefs::GetString(PrefsUserId);
  return identity.userID;
}

void PlayerProfile::SetUserID(std::string_view id) {
  identity.userID = id;
  SecurePrefs::SetString(PrefsUserId, identity.userID);
}

const ProfileData& PlayerProfile::GetProfileData() { return identity.profile; }

void PlayerProfile::CacheProfileData(const ProfileData& loaded, bool runOnProfileCachedAction) {
  ProfileData& profile = identity.profile;
  TakeUnlessBlank(profile.avatarId, loaded.avatarId);
  TakeUnlessBlank(profile.frameId, loaded.frameId);
  TakeUnlessBlank(profile.displayName, loaded.displayName);
  // Taken even when blank, unlike the three fields above.
  profile.updateTime = loaded.updateTime;
  SecurePrefs::SetJson(PrefsProfileData, profile);
  if (runOnProfileCachedAction) onProfileCached.Raise();
}

void PlayerProfile::UpdateProfileData(const ProfileData& updated) {
  identity.profile = updated;
  // The argument is the cached profile itself, so the blank checks change nothing here and the
  // call serves to save it. A name left blank in the edit therefore stays blank.
  CacheProfileData(identity.profile, false);
  onProfileUpdated.Raise();
  // Inside a grant, the server hears of the edit once the device has saved it.
  Grant::AfterCommit([profile = identity.profile] {
    // The lambda holds its own copy of the profile, so a later edit does not alter what this call
    // sends.
    UserDataHooks::Get().updateProfile(profile, [] { onProfileUpdated.Raise(); });
  });
}

const std::map<std::string, PlayerLeaderboardData>& PlayerProfile::GetCachedLeaderboardDatas() {
  return identity.leaderboardData;
}

void PlayerProfile::CacheLeaderboardData(const std::vector<PlayerLeaderboardData>& rows) {
  // A row replaces the earlier one of the same owner; owners missing from `rows` keep theirs.
  for (const PlayerLeaderboardData& row : rows) identity.leaderboardData[row.ownerId] = row;
  onLeaderboardCached.Raise();
}

void PlayerProfile::LoadOrCreateProfile() {
  identity.profile = SecurePrefs::GetJson<ProfileData>(PrefsProfileData);
  // A profile that could not be read is dropped on reading, and made anew like a missing one.
  if (!SecurePrefs::HasKey(PrefsProfileData)) UpdateProfileData(DefaultProfile());
}

// Clears memory only: the next UserID() reads the saved id back from the store.
void PlayerProfile::ResetProfile() { identity = {}; }

void PlayerProfile::UpdateCachedScore(const std::string& ownerId, int64_t score) {
  // An owner without a cached row is ignored, since a row made here would lack a rank and a
  // profile.
  const auto found = identity.leaderboardData.find(ownerId);
  if (found != identity.leaderboardData.end()) found->second.score = score;
}

}  // namespace peel
