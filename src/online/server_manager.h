#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/framework/scene_singleton.h"
#include "core/player/records.h"
#include "engine/base/callback.h"
#include "engine/base/signal.h"
#include "online/cloud/cloud_save.h"
#include "online/weekly/weekly_tiers.h"
#include "platform/game_server.h"

namespace peel {

struct TournamentReward;
struct TournamentResult;

/// The online hub, in "Main". It keeps the player's profile and badge total in step with the game
/// server, and is the way to the cloud copy of the save. Server errors are never shown.
class ServerManager : public SceneSingleton<ServerManager> {
 public:
  /// Raised after a cloud copy has become the player's save.
  Signal<> onLoadSucceed;

  bool IsConnected() const;
  /// The signed-in player's id, as long as the hub keeps the session.
  std::optional<std::string_view> UserID() const;

  /// Runs on every connection; whatever has been fetched once is not fetched again.
  void FetchImportantData(bool forceFetch);

  // ---- Profile

  /// Keeps the newer of the local and the server's profile, on both sides.
  void FetchProfileData(bool forceFetch);
  /// The server's profile, while connected.
  std::optional<ProfileData> GetProfileData() const;
  /// `onComplete` runs whether or not the server could be told.
  void UpdateProfile(const ProfileData& profile, Callback<> onComplete = {});

  /// Blanks the server account and zeroes its badge records.
  void DeleteAccount();

  // ---- Badge tournaments

  /// Empty until they have been fetched.
  const std::string& LocalTournamentId() const { return localTournamentId; }
  const std::string& GlobalTournamentId() const { return globalTournamentId; }
  bool HasFetchedBadgeTournamentData() const { return !globalTournamentId.empty(); }

  /// Answers whether this very call fetched the two ids.
  Task<bool> FetchTournamentIds();
  /// Submits the badge total again unless the server has a higher one, or none.
  void FetchBadgeData();
  void SubmitLeaderboardScore(int64_t badgeTotal);

  // ---- Weekly tournaments

  /// "TOURNAMENT_WEEKLY_" and the title without its special characters.
  static std::string GetTournamentId(std::string_view levelTitle);
  /// The save-store flag of a level whose weekly result is still to be settled.
  static std::string GetTournamentLevelPref(std::string_view levelTitle);
  /// The player's score on that board, or `defaultValue` with none.
  static Task<int> GetPlayerScore(std::string tournamentId, int defaultValue);

  /// Writes the score and flags the level for settling, even when the write failed.
  void SubmitWLScore(const std::string& levelTitle, int64_t value, Callback<bool> onComplete = {});
  /// Settles the finished windows of every flagged level, once a run.
  void FetchWLResult();
  void ForceFetchWLResult();

  /// What a week of weekly tournaments pays.
  const WeeklyTiers& Tiers() const { return WeeklyTiers::Get(); }
  int Tier1Treshold() const { return Tiers().thresholds[0]; }
  int Tier2Treshold() const { return Tiers().thresholds[1]; }
  int Tier3Treshold() const { return Tiers().thresholds[2]; }
  const RewardPtr& RewardTournamentTier1() const { return Tiers().rewards[0]; }
  const RewardPtr& RewardTournamentTier2() const { return Tiers().rewards[1]; }
  const RewardPtr& RewardTournamentTier3() const { return Tiers().rewards[2]; }
  const RewardPtr& RewardTournamentTier4() const { return Tiers().rewards[3]; }

  // ---- The cloud copy; CloudSave says when each callback runs

  void SaveCloud(Callback<bool> onComplete = {});
  void LoadCloud(Callback<bool> onComplete = {});
  /// Answers success only with a copy that is whole.
  void LoadCloudWithoutMNPopupAndApply(Callback<bool, std::string> onComplete);
  /// On an error the save stays as it was, and the answer is false.
  bool ApplyLoadCloud(const std::string& blob) { return cloud.Apply(blob); }
  void OpenSavedGame(Callback<bool> onLoaded);
  void DeleteCloud(Callback<bool> onComplete = {});

 private:
  void OnWake() override;
  void OnStart() override;
  void OnConnectionStateChanged();

  Routine CheckBadgeRecord(std::string userId);
  Routine ClearAccount(std::string username);
  Routine FetchWLResultRoutine();
  /// Pays a window the server has let go of, forgets it and saves.
  void PayWLResult(std::string_view levelTitle, const TournamentResult& result);
  void ClaimWLReward(const TournamentReward& reward);
  void CalculateAndClaimTierReward();
  void SubmitHallOfFameCrownScore();

  std::optional<ServerSession> session;
  std::optional<ServerAccount> account;
  std::string localTournamentId;
  std::string globalTournamentId;
  bool hasFetchedProfileData = false;
  bool hasFetchedBadgeData = false;
  bool hasFetchedWLResult = false;
  RoutineHandle wlResultFetch;
  CloudSave cloud;
};

/// Adds the online hub to "Main".
void AddOnline(Node& main);

}  // namespace peel
