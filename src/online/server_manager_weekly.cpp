// The online hub's weekly tournaments: scores out, finished windows settled into crowns, a tier
// reward and the hall of fame.

#include "core/framework/extensions.h"
#include "core/levels/level_metadata.h"
#include "core/levels/level_mode.h"
#include "core/player/grant.h"
#include "core/player/user_data.h"
#include "core/save/secure_prefs.h"
#include "engine/base/json_reader.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "online/leaderboards/leaderboards_manager.h"
#include "online/leaderboards/tournaments_manager.h"
#include "online/server_manager.h"
#include "online/weekly/tournament_result.h"
#include "shell/application/feature_flags.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

constexpr std::string_view WeeklyTournamentPrefix = "TOURNAMENT_WEEKLY_";
constexpr std::string_view ResultToCheckPrefix = "wl_result_to_check_";
// The result of a window whose claim has left for the server, kept until it is paid.
constexpr std::string_view ResultClaimedPrefix = "wl_result_claimed_";
constexpr std::string_view HallOfFameId = "HOF_WEEKLY_TOURNAMENT";

Routine SubmitScore(std::string title, int32_t score, Callback<bool> onComplete) {
  const bool isWritten =
      co_await TournamentsManager::RecordScore(ServerManager::GetTournamentId(title), score);
  // The flag is what makes a later launch look for this book's crowns: it reaches the disk at
  // once, or a kill before the next save would lose them.
  Grant("weekly_score")
      .Give([flag = ServerManager::GetTournamentLevelPref(title)] {
        SecurePrefs::SetBool(flag, true);
      })
      .Commit();
  onComplete(isWritten);
}

std::string ClaimedPref(std::string_view levelTitle) {
  return std::string(ResultClaimedPrefix) + Extensions::RemoveSpecialCharacters(levelTitle);
}

TournamentResult ReadResult(std::string_view text,
                            std::string_view source = "GetPreviousTournamentResults") {
  return TournamentResult::Read(JsonReader::Parse(text, std::string(source)));
}

/// The result kept before its claim left. One that cannot be read is dropped, as any saved record
/// that cannot be read, and costs only itself.
std::optional<TournamentResult> ReadKeptResult(const std::string& key) {
  if (!SecurePrefs::HasKey(key)) return std::nullopt;
  try {
    return ReadResult(SecurePrefs::GetString(key), key);
  } catch (const DataError& error) {
    SecurePrefs::DropUnreadable(key, error);
    return std::nullopt;
  }
}

void SaveNow() {
  if (const Ref<TibController> hub = TibController::Instance()) hub->SaveProgress();
}

Routine WriteHallOfFame(int crowns) {
  co_await LeaderboardsManager::RecordScore(std::string(HallOfFameId), crowns);
}

}  // namespace

std::string ServerManager::GetTournamentId(std::string_view levelTitle) {
  return std::string(WeeklyTournamentPrefix) + Extensions::RemoveSpecialCharacters(levelTitle);
}

std::string ServerManager::GetTournamentLevelPref(std::string_view levelTitle) {
  return std::string(ResultToCheckPrefix) + Extensions::RemoveSpecialCharacters(levelTitle);
}

Task<int> ServerManager::GetPlayerScore(std::string tournamentId, int defaultValue) {
  const LeaderboardRecordList page =
      co_await LeaderboardsManager::LoadLeaderboardRecordsAroundPlayer(std::move(tournamentId), 1);
  if (!page.records || page.records->empty()) co_return defaultValue;
  co_return page.records->front().score;
}

void ServerManager::SubmitWLScore(const std::string& levelTitle, int64_t value,
                                  Callback<bool> onComplete) {
  const auto score = static_cast<int32_t>(Clamp<int64_t>(value, INT32_MIN, INT32_MAX));
  StartRoutine(SubmitScore(levelTitle, score, std::move(onComplete)));
}

void ServerManager::FetchWLResult() {
  if (!FeatureFlags::IsWeeklyLeaderboardEnabled() || hasFetchedWLResult) return;
  // A fetch that is under way already looks at every level; two would claim side by side.
  if (!wlResultFetch.IsRunning()) wlResultFetch = StartRoutine(FetchWLResultRoutine());
}

void ServerManager::ForceFetchWLResult() {
  hasFetchedWLResult = false;
  FetchWLResult();
}

Routine ServerManager::FetchWLResultRoutine() {
  const LevelMode& normal = LevelMode::Normal;
  for (int64_t level = 1; level <= normal.Chapter().LevelCount(); ++level) {
    const LevelMetadata* metadata = normal.LoadMetadata(level);
    if (!metadata) continue;
    const std::string flag = GetTournamentLevelPref(metadata->title);
    if (!SecurePrefs::GetBool(flag)) continue;

    const std::string id = GetTournamentId(metadata->title);
    const std::optional<std::string> text =
        co_await TournamentsManager::GetPreviousTournamentResult(id);
    if (!text) continue;
    const std::string claimed = ClaimedPref(metadata->title);
    TournamentResult result;
    try {
      result = ReadResult(*text);
    } catch (const DataError& error) {
      // The levels after this one wait for the next fetch.
      LogError("Unreadable weekly result of {}: {}", id, error.what());
      co_return;
    }
    // The game went down after the server let go of this window and before what it pays was
    // saved: the server no longer holds it, and it is paid from the copy kept for that.
    if (const std::optional<TournamentResult> sent = ReadKeptResult(claimed)) {
      if (!result.success || result.endTime != sent->endTime) PayWLResult(metadata->title, *sent);
    }
    if (!result.success || !result.rewards) continue;

    // Nothing is counted or paid before the server has let go of the window's crowns, so that a
    // claim that fails pays at the next fetch, and only then. The result is saved before the
    // claim leaves, so that a claim the server takes is paid even if the game dies before it
    // hears back.
    SecurePrefs::SetString(claimed, *text);
    SaveNow();
    if (!co_await TournamentsManager::ClaimPreviousTournamentReward(id)) continue;
    PayWLResult(metadata->title, result);
  }
  hasFetchedWLResult = true;
}

void ServerManager::PayWLResult(std::string_view levelTitle, const TournamentResult& result) {
  // The tier reward and the end of the flags are saved together; the hall of fame hears after.
  Grant("weekly_result")
      .Give([this, title = std::string(levelTitle), result] {
        SecurePrefs::DeleteKey(GetTournamentLevelPref(title));
        SecurePrefs::DeleteKey(ClaimedPref(title));
        for (const TournamentReward& reward :
             result.rewards.value_or(std::vector<TournamentReward>{})) {
          ClaimWLReward(reward);
        }
        CalculateAndClaimTierReward();
      })
      .Then([this] { SubmitHallOfFameCrownScore(); })
      .Commit();
}

void ServerManager::ClaimWLReward(const TournamentReward& reward) {
  UserData::AddCrowns(reward.value);
}

void ServerManager::CalculateAndClaimTierReward() {
  if (const RewardSO* reward = Tiers().RewardFor(UserData::Crowns())) reward->Claim();
  // With the flag gone, a reward that was not saved would never be paid again.
  SaveNow();
}

void ServerManager::SubmitHallOfFameCrownScore() {
  // Taken and cleared at once: the next level's crowns must not be written twice.
  const int crowns = UserData::Crowns();
  UserData::ResetCrowns();
  StartRoutine(WriteHallOfFame(crowns));
}

}  // namespace peel
