#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ambient.h"
#include "engine/base/callback.h"
#include "engine/base/date_time.h"
#include "engine/base/signal.h"

namespace peel {

enum class ConnectionState { Disabled, NotConnected, Connecting, Connected, Failed };

struct ServerSession {
  std::string userId;
  /// UTC.
  DateTime expiry;
};

/// The public side of any player's account.
struct ServerUser {
  std::string userId;
  std::string username;
  std::string displayName;
  std::string avatarUrl;
};

/// The signed-in player's account.
struct ServerAccount {
  ServerUser user;
  /// ISO 8601, in UTC.
  std::string updateTime;
};

struct AccountUpdate {
  std::string username;
  std::string displayName;
  std::string avatarUrl;
};

struct OwnerRecord {
  std::string ownerId;
  /// A decimal number.
  std::string score;
};

struct RecordsAroundOwner {
  std::vector<OwnerRecord> records;
  /// The owner's own record, when there is one.
  std::vector<OwnerRecord> ownerRecords;
};

struct RpcAnswer {
  bool success = false;
  std::string payload;
};

struct ServerNotification {
  int32_t code = 0;
  std::string content;
};

struct PlayerLocation {
  std::string country;
  std::string countryCode;
  std::string regionName;
  std::string region;
};

/// The game server, which keeps public profiles, leaderboards and tournaments. It connects and
/// reconnects by itself. Every call is answered: with false or nothing on an error or while
/// offline.
class GameServer : public Ambient<GameServer> {
 public:
  /// Answers whether the notification was dealt with.
  using NotificationHandler = std::function<bool(const ServerNotification&)>;

  virtual ~GameServer() = default;

  virtual ConnectionState State() const = 0;

  /// Present while connected. It lasts until the next call.
  virtual const std::optional<ServerSession>& Session() const = 0;
  virtual std::optional<ServerAccount> Account() const = 0;

  virtual void UpdateAccount(const AccountUpdate& update, Callback<bool> onUpdated) = 0;

  /// Sets the player's record whatever the tournament's own rule. The id is the long one: the
  /// application identifier, "_" and the short id.
  virtual void SetTournamentRecord(std::string_view tournamentId, int64_t score, int64_t subscore,
                                   Callback<bool> onWritten) = 0;

  /// Takes a long id too.
  virtual void ListRecordsAroundOwner(std::string_view leaderboardId, std::string_view ownerId,
                                      int32_t limit,
                                      Callback<std::optional<RecordsAroundOwner>> onListed) = 0;

  /// Answers those of the users that exist.
  virtual void GetUsers(const std::vector<std::string>& userIds,
                        Callback<std::optional<std::vector<ServerUser>>> onFound) = 0;

  /// Calls a server function with a JSON request.
  virtual void Rpc(std::string_view id, std::string request, Callback<RpcAnswer> onAnswered) = 0;

  /// Answers in UTC, with the best guess while offline.
  virtual void GetServerTime(Callback<DateTime> onTime) = 0;

  /// Replaces the handler of a notification code.
  virtual void RegisterNotificationHandler(int32_t code, NotificationHandler handler) = 0;

  /// Where the player is, as kept in the stored settings under "location"; empty until known.
  virtual PlayerLocation Location() const = 0;
  virtual void SetRegion(std::string_view region) = 0;

  Signal<> onStateChanged;
};

}  // namespace peel
