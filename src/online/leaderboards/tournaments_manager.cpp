/*
 * Turns tournament requests into named server calls with JSON fields, and a server notification
 * into a signal. Each request goes through CallServer, where an empty result means that the call
 * failed; the payload is then parsed, handed on as text or only tested for being there. Init has
 * to run before ended tournaments can reach the listeners of OnTournamentEnded.
 */
#include "online/leaderboards/tournaments_manager.h"

#include "engine/base/log.h"
#include "engine/routine/waits.h"
#include "online/leaderboards/server_rpc.h"
#include "online/leaderboards/tournament_choice.h"

namespace peel {
namespace {

constexpr int32_t TournamentEndedCode = 1001;

}  // namespace

void TournamentsManager::Init() {
  GameServer::Get().RegisterNotificationHandler(TournamentEndedCode, TournamentEnded);
}

bool TournamentsManager::TournamentEnded(const ServerNotification& notification) {
  // Parsing, reading and the listeners all run inside the try, so an exception from one of them is
  // logged and answered with false.
  try {
    const JsonReader content = JsonReader::Parse(notification.content, "notification");
    // The listeners get this by reference; with no listener it stays false, and that is the
    // answer.
    bool isHandled = false;
    OnTournamentEnded.Raise(TournamentEndedMessage::Read(content), isHandled);
    return isHandled;
  } catch (const std::exception& error) {
    LogError("Error on receiving on tournament ended message: {}", error.what());
    return false;
  }
}

Task<bool> TournamentsManager::JoinTournament(std::string tournamentId) {
  // Filled from the server's message or from an exception, so both kinds of failure share the log
  // line at the end. A call without a payload returns earlier and skips that line.
  std::string reason;
  try {
    const auto payload = co_await CallServer({"JoinTournament", {{"tournamentId", tournamentId}}});
    if (!payload) co_return false;
    const JsonReader answer = JsonReader::Parse(*payload, "JoinTournament");
    if (answer["success"].BoolOr(false)) co_return true;
    reason = answer["message"].TextOr("");
  } catch (const std::exception& error) {
    reason = error.what();
  }
  LogError("Unable to join tournament {}: {}", tournamentId, reason);
  co_return false;
}

Task<bool> TournamentsManager::RecordScore(std::string leaderboardId, int32_t score) {
  const auto payload =
      co_await CallServer({.name = "WriteTournamentRecord",
                           .fields = {{"leaderboardId", leaderboardId}, {"score", score}},
                           .logsPayload = true});
  // True means that the call was answered; what the answer says is not read.
  co_return payload.has_value();
}

Task<std::optional<TournamentData>> TournamentsManager::GetTournament(std::string id) {
  const auto payload = co_await CallServer(
      {.name = "GetTournament", .fields = {{"tournamentId", id}}, .logsPayload = true});
  if (!payload) co_return std::nullopt;
  co_return TournamentData::Read(JsonReader::Parse(*payload, "GetTournament"));
}

Task<std::optional<std::vector<TournamentData>>> TournamentsManager::ListTournaments(
    std::string countryCode) {
  if (countryCode.empty()) countryCode = GameServer::Get().Location().countryCode;
  const auto payload = co_await CallServer({.name = "ListTournaments", .logsPayload = true});
  if (!payload) co_return std::nullopt;

  const auto all = ReadEach<TournamentData>(JsonReader::Parse(*payload, "ListTournaments"));
  const bool hasRegion = !GameServer::Get().Location().region.empty();
  TournamentChoice choice = ChooseTournaments(all, countryCode, hasRegion, Random::Shared());
  // The choice only hands back a region; storing it is left to this line.
  if (choice.assignedRegion) GameServer::Get().SetRegion(*choice.assignedRegion);
  co_return std::move(choice.tournaments);
}

Task<std::optional<TournamentData>> TournamentsManager::GetClosestTournament(
    std::string countryCode) {
  const auto tournaments = co_await ListTournaments(std::move(countryCode));
  // The server's time, not the device's clock, is what the tournaments are measured against.
  const DateTime now =
      co_await WaitForAnswer<DateTime>([](auto done) { GameServer::Get().GetServerTime(done); });
  if (!tournaments) co_return std::nullopt;
  const TournamentData* closest = ClosestTournament(*tournaments, now.UnixSeconds());
  // The pointer leads into the local list, so the tournament is copied out before the list goes
  // away with the coroutine.
  co_return closest ? std::optional(*closest) : std::nullopt;
}

Task<std::optional<std::string>> TournamentsManager::GetRewardsToClaim(std::string id) {
  // This is no coroutine: the task from CallServer is passed on as it is, with its payload
  // unparsed. The template of the same name awaits it and does the parsing.
  return CallServer({"GetRewardsToClaim", {{"tournamentId", id}}});
}

Routine TournamentsManager::RemoveRewardToClaim(std::string tournamentId, std::string rewardId) {
  co_await CallServer({.name = "RemoveRewardToClaim",
                       .fields = {{"tournamentId", tournamentId}, {"rewardId", rewardId}},
                       .logsPayload = true});
}

Routine TournamentsManager::ClearRewardsToClaim(std::string tournamentId) {
  co_await CallServer({.name = "ClearRewardsToClaim",
                       .fields = {{"tournamentId", tournamentId}},
                       .logsPayload = true});
}

Task<std::optional<std::string>> TournamentsManager::GetPreviousTournamentResult(
    std::string tournamentId) {
  return CallServer({"GetPreviousTournamentResults", {{"tournamentId", tournamentId}}});
}

Task<bool> TournamentsManager::ClaimPreviousTournamentReward(std::string tournamentId) {
  const auto payload =
      co_await CallServer({"ClaimPreviousTournamentRewards", {{"tournamentId", tournamentId}}});
  co_return payload.has_value();
}

}  // namespace peel
