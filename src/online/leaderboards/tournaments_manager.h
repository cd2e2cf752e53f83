#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/signal.h"
#include "engine/routine/task.h"
#include "online/leaderboards/leaderboard_records.h"
#include "platform/game_server.h"

namespace peel {

/// The game server's tournaments, by their short ids. Await the tasks inside a routine. A failed
/// call is logged and gives nothing or false; an unreadable answer throws.
class TournamentsManager {
 public:
  TournamentsManager() = delete;

  /// Each listener says in `isHandled` what the server is to be told; the last one decides.
  static inline Signal<const TournamentEndedMessage&, bool& /*isHandled*/> OnTournamentEnded;

  /// Starts listening for tournaments that end.
  static void Init();
  static bool TournamentEnded(const ServerNotification& notification);

  static Task<bool> JoinTournament(std::string tournamentId);
  static Task<bool> RecordScore(std::string leaderboardId, int32_t score);
  static Task<std::optional<TournamentData>> GetTournament(std::string id);

  /// The tournaments for a country, by default the player's. It may give the player a region.
  static Task<std::optional<std::vector<TournamentData>>> ListTournaments(std::string countryCode);
  /// Of those, the regional one that starts or ends soonest.
  static Task<std::optional<TournamentData>> GetClosestTournament(std::string countryCode);

  /// The server's list as JSON text.
  static Task<std::optional<std::string>> GetRewardsToClaim(std::string id);
  template <std::derived_from<RewardBase> T>
  static Task<std::vector<T>> GetRewardsToClaim(std::string id) {
    const auto text = co_await GetRewardsToClaim(std::move(id));
    co_return ReadEach<T>(JsonReader::Parse(text.value_or("[]"), "GetRewardsToClaim"));
  }
  static Routine RemoveRewardToClaim(std::string tournamentId, std::string rewardId);
  static Routine ClearRewardsToClaim(std::string tournamentId);

  /// How the player did in the window before this one, as JSON text.
  static Task<std::optional<std::string>> GetPreviousTournamentResult(std::string tournamentId);
  static Task<bool> ClaimPreviousTournamentReward(std::string tournamentId);
};

}  // namespace peel
