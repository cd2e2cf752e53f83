/*
 * Joins the player's save to the game server and to the cloud copy. On waking it hands UserData a
 * set of hooks, so that badge scores and profile changes made there pass through here to the
 * server. A change of connection runs OnConnectionStateChanged, which copies the session and
 * account and starts the fetches: the profile, the tournament ids, then the badge record that
 * needs those ids, and the weekly results. A flag or a filled id marks what has been fetched, so a
 * reconnect repeats only what is still open.
 */
#include "online/server_manager.h"

#include "collections/city/building_controller.h"
#include "core/player/user_data.h"
#include "core/util/parse.h"
#include "engine/base/clock.h"
#include "online/leaderboards/leaderboards_followed_user_manager.h"
#include "online/leaderboards/server_rpc.h"
#include "online/leaderboards/tournament_choice.h"
#include "online/leaderboards/tournaments_manager.h"
#include "online/profile/profile_texts.h"
#include "puzzle/modes/weekly_tournament.h"
#include "store/purchasing/iap_manager.h"

namespace peel {
namespace {

/// Lets a task run on without anyone waiting for its answer.
template <class T>
Routine Unawaited(Task<T> task) {
  co_await task;
}

/// Asked for afresh, so that sending the profile cannot undo a change of name.
std::string CurrentUsername() { return GameServer::Get().Account().value().user.username; }

void ConnectToUserData(Ref<ServerManager> hub) {
  UserDataHooks& hooks = UserData::Hooks();
  // Each hook tests the hub before using it, as the hooks sit in UserData and can be called after
  // the hub is gone. The id is copied out because UserID only lends a view into the session.
  hooks.serverUserId = [hub]() -> std::optional<std::string> {
    const std::optional<std::string_view> id = hub ? hub->UserID() : std::nullopt;
    return id ? std::optional<std::string>(*id) : std::nullopt;
  };
  hooks.submitLeaderboardScore = [hub](int64_t score) {
    if (hub) hub->SubmitLeaderboardScore(score);
  };
  hooks.updateProfile = [hub](const ProfileData& profile, std::function<void()> onDone) {
    if (hub) hub->UpdateProfile(profile, Callback<>::Unowned(std::move(onDone)));
  };
}

}  // namespace

void AddOnline(Node& main) { main.AddChild("ServerManager").Add<ServerManager>(); }

void ServerManager::OnWake() {
  if (!IsInstance()) return;
  LeaderboardsFollowedUserManager::Reset();
  ConnectToUserData(this);
  cloud.onApplied.Connect(this, [this] {
    // The restored save may hold no city at all, and then the old one must not be saved back.
    BuildingController::ReloadBuildingInfo();
    onLoadSucceed.Raise();
    // The copy may be older than something that the player has bought for good.
    IAPManager::Instance()->Restore({});
  });
}

void ServerManager::OnStart() {
  // A weekly game whose win a kill cut off is won now, whether or not its book is opened.
  WeeklyTournament::ScoreCutOffWins();
  GameServer::Get().onStateChanged.Connect(this, &ServerManager::OnConnectionStateChanged);
  // The connection may have been made before anything listened here, and no signal would then come
  // for it.
  OnConnectionStateChanged();
  SavedGames::Get().Activate();
}

// States between connected and not connected keep the last session and account, so UserID still
// answers during a reconnect. A connected state with an expired session changes nothing either.
void ServerManager::OnConnectionStateChanged() {
  const GameServer& server = GameServer::Get();
  if (IsConnected()) {
    session = server.Session();
    account = server.Account();
    FetchImportantData(false);
  } else if (server.State() == ConnectionState::NotConnected ||
             server.State() == ConnectionState::Failed) {
    session.reset();
    account.reset();
  }
}

bool ServerManager::IsConnected() const {
  if (GameServer::Get().State() != ConnectionState::Connected) return false;
  const std::optional<ServerSession>& current = GameServer::Get().Session();
  return current && current->expiry > Clock::Get().UtcNow();
}

std::optional<std::string_view> ServerManager::UserID() const {
  return session ? std::optional<std::string_view>(session->userId) : std::nullopt;
}

void ServerManager::FetchImportantData(bool forceFetch) {
  FetchProfileData(forceFetch);
  StartRoutine(Unawaited(FetchTournamentIds()));
  FetchWLResult();
}

void ServerManager::FetchProfileData(bool forceFetch) {
  // Without an account the mark stays unset, and the next connection tries again.
  if (!account || (hasFetchedProfileData && !forceFetch)) return;
  const ProfileData local = UserData::GetProfileData();
  // A time that cannot be read lets the local profile win.
  const DateTime serverTime = ParseProfileTime(account->updateTime).value_or(DateTime());
  const DateTime localTime = ParseProfileTime(local.updateTime).value_or(Clock::Get().LocalNow());
  if (serverTime <= localTime) {
    UpdateProfile(local);
  } else if (const std::optional<ProfileData> remote = GetProfileData()) {
    UserData::CacheProfileData(*remote, true);
    // `local` was read before the cache was overwritten, so a server profile with only blanks for
    // a name is answered with the one the device had.
    if (TrimBlanks(remote->displayName).empty()) UpdateProfile(local);
  }
  hasFetchedProfileData = true;
}

std::optional<ProfileData> ServerManager::GetProfileData() const {
  if (!IsConnected() || !account) return std::nullopt;
  const ServerUser& user = account->user;
  // One url carries both the avatar and the frame; UpdateProfile composes it from the same two
  // ids.
  return ProfileData{user.displayName, AvatarIdFromAvaFrameUrl(user.avatarUrl),
                     FrameIdFromAvaFrameUrl(user.avatarUrl), account->updateTime};
}

void ServerManager::UpdateProfile(const ProfileData& profile, Callback<> onComplete) {
  if (!IsConnected() || !account) return onComplete();
  GameServer::Get().UpdateAccount({CurrentUsername(), profile.displayName,
                                   ComposeAvaFrameUrl(profile.avatarId, profile.frameId)},
                                  {this, [onComplete](bool) { onComplete(); }});
}

void ServerManager::DeleteAccount() {
  if (IsConnected() && account) StartRoutine(ClearAccount(CurrentUsername()));
}

// Each step waits for the server's yes, and the first refusal ends the routine with the later
// boards untouched. The name is taken by value, so it lives in the coroutine's frame across the
// waits.
Routine ServerManager::ClearAccount(std::string username) {
  const auto blank = [&](auto done) { GameServer::Get().UpdateAccount({username, "", ""}, done); };
  if (!co_await WaitForAnswer<bool>(blank)) co_return;
  for (const std::string* id : {&localTournamentId, &globalTournamentId}) {
    const auto zero = [id](auto done) {
      GameServer::Get().SetTournamentRecord(LongServerId(*id), 0, 0, done);
    };
    if (!id->empty() && !co_await WaitForAnswer<bool>(zero)) co_return;
  }
}

Task<bool> ServerManager::FetchTournamentIds() {
  if (HasFetchedBadgeTournamentData()) co_return false;
  const auto closest =
      co_await TournamentsManager::GetClosestTournament(GameServer::Get().Location().countryCode);
  // Both ids stay empty on a failure. As the global id marks the pair as fetched, a later call
  // tries again.
  if (!closest) co_return false;
  localTournamentId = closest->id;
  globalTournamentId = GlobalTournament;
  FetchBadgeData();
  co_return true;
}

void ServerManager::FetchBadgeData() {
  if (account && !hasFetchedBadgeData) StartRoutine(CheckBadgeRecord(account->user.userId));
}

// Offers the local total again where the server's is not higher: with 120 badges here, a record of
// 90 or 120 leads to UpdateBadges(120) and one of 150 does not. An unreadable score counts as 0.
// Without an answer the mark stays unset for another try.
Routine ServerManager::CheckBadgeRecord(std::string userId) {
  const auto list = co_await WaitForAnswer<std::optional<RecordsAroundOwner>>([&](auto done) {
    GameServer::Get().ListRecordsAroundOwner(LongServerId(globalTournamentId), userId, 1, done);
  });
  if (!list) co_return;
  const int64_t badges = UserData::Badges();
  for (const OwnerRecord& record : list->ownerRecords) {
    if (TryParse<int64_t>(record.score).value_or(0) <= badges) UserData::UpdateBadges(badges);
  }
  hasFetchedBadgeData = true;
}

void ServerManager::SubmitLeaderboardScore(int64_t badgeTotal) {
  // A plain cast would not keep the size: 3,000,000,000 badges are sent as 2,147,483,647.
  const auto score = static_cast<int32_t>(Clamp<int64_t>(badgeTotal, INT32_MIN, INT32_MAX));
  StartRoutine(Unawaited(TournamentsManager::RecordScore(localTournamentId, score)));
  StartRoutine(Unawaited(TournamentsManager::RecordScore(globalTournamentId, score)));
}

void ServerManager::SaveCloud(Callback<bool> onComplete) {
  StartRoutine(cloud.Save(std::move(onComplete)));
}

void ServerManager::LoadCloud(Callback<bool> onComplete) {
  StartRoutine(cloud.Load(std::move(onComplete)));
}

void ServerManager::LoadCloudWithoutMNPopupAndApply(Callback<bool, std::string> onComplete) {
  StartRoutine(cloud.LoadSilently(std::move(onComplete)));
}

void ServerManager::OpenSavedGame(Callback<bool> onLoaded) {
  StartRoutine(cloud.Open(std::move(onLoaded)));
}

void ServerManager::DeleteCloud(Callback<bool> onComplete) {
  StartRoutine(cloud.Delete(std::move(onComplete)));
}

}  // namespace peel
