#pragma once

#include <map>

#include "platform/game_server.h"
#include "platform/local/server/server_state.h"
#include "platform/local/stand_in.h"
#include "platform/local/state_file.h"

namespace peel {

/// A game server with one real player and 120 sample rivals. It connects by itself, and loses and
/// regains the connection as its mode or the network's is switched. Its mode "noclaim" refuses
/// every claim of a finished window's rewards, and serves all else.
class LocalGameServer : public GameServer, public StandIn {
 public:
  explicit LocalGameServer(LocalContext& context);

  ConnectionState State() const override { return connection; }
  std::optional<ServerSession> Session() const override;
  std::optional<ServerAccount> Account() const override;

  void UpdateAccount(const AccountUpdate& update, Callback<bool> onUpdated) override;
  void SetTournamentRecord(std::string_view tournamentId, int64_t score, int64_t subscore,
                           Callback<bool> onWritten) override;
  void ListRecordsAroundOwner(std::string_view leaderboardId, std::string_view ownerId,
                              int32_t limit,
                              Callback<std::optional<RecordsAroundOwner>> onListed) override;
  void GetUsers(const std::vector<std::string>& userIds,
                Callback<std::optional<std::vector<ServerUser>>> onFound) override;
  void Rpc(std::string_view id, std::string request, Callback<RpcAnswer> onAnswered) override;
  void GetServerTime(Callback<DateTime> onTime) override;
  void RegisterNotificationHandler(int32_t code, NotificationHandler handler) override;
  PlayerLocation Location() const override;
  void SetRegion(std::string_view region) override;

 private:
  void FollowMode();
  void FinishConnecting();
  void SetState(ConnectionState state);
  bool IsConnected() const { return connection == ConnectionState::Connected; }

  /// Brings the tournaments up to date for a request; false when it cannot be served.
  bool Admit();
  void NotifyTournamentEnded(const std::string& boardId);
  void SaveIfChanged();
  int64_t Now() const { return context.serverClock.UtcNow().UnixSeconds(); }
  ServerUser OwnUser() const;

  PlayerLocation homeLocation;
  StateFile file;
  ServerWorld world;
  std::string savedText;
  ConnectionState connection = ConnectionState::NotConnected;
  std::map<int32_t, NotificationHandler> handlers;
};

}  // namespace peel
