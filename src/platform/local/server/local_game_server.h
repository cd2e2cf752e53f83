#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/base/worker.h"
#include "platform/game_server.h"
#include "platform/local/server/server_state.h"
#include "platform/local/stand_in.h"
#include "platform/local/state_file.h"

namespace peel {

/// A game server with one real player and 120 sample rivals. It connects by itself, and loses and
/// regains the connection as its mode or the network's is switched. Its mode "noclaim" refuses
/// every claim of a finished window's rewards, and serves all else.
///
/// Like a server across a network, it does its work away from the game's thread: the world and its
/// file belong to a worker of its own, which serves the requests in the order they were made, and
/// each answer comes on the game's thread after the latency, as before.
class LocalGameServer : public GameServer, public StandIn {
 public:
  explicit LocalGameServer(LocalContext& context);

  ConnectionState State() const override { return connection; }
  const std::optional<ServerSession>& Session() const override;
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

  void FinishWork() override {
    StandIn::FinishWork();
    worker.AwaitAll();
  }

 private:
  void FollowMode();
  void FinishConnecting();
  void SetState(ConnectionState state);
  bool IsConnected() const { return connection == ConnectionState::Connected; }

  /// What a request did on the worker: the notices of the windows that its settling closed, the
  /// trouble with the file if any, and its own result.
  template <class T>
  struct Served {
    std::vector<ServerNotification> notices;
    std::string trouble;
    T result;
  };

  /// Runs `work` on the worker once the tournaments are up to date, and after the latency gives
  /// its result to `answer` on the game's thread, behind the notices of what the settling closed.
  template <class T>
  void Serve(std::function<T(int64_t now)> work, std::function<void(T)> answer);
  /// Brings the tournaments up to date, with no request; false when the server is not reached.
  bool Admit();
  // The worker's own steps.
  std::vector<ServerNotification> SettleEndedWindows(int64_t now);
  std::string SaveIfChanged();
  ServerUser OwnUser() const;

  int64_t Now() const { return context.serverClock.UtcNow().UnixSeconds(); }

  PlayerLocation homeLocation;
  StateFile file;
  ServerWorld world;
  std::string savedText;
  ConnectionState connection = ConnectionState::NotConnected;
  std::map<int32_t, NotificationHandler> handlers;
  /// What Session last answered.
  mutable std::optional<ServerSession> session;
  /// Last, so that it has finished every job before the world goes.
  mutable Worker worker;
};

}  // namespace peel
