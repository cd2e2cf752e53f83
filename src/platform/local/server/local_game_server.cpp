#include "platform/local/server/local_game_server.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "platform/device_info.h"
#include "platform/stored_settings.h"

namespace peel {
namespace {

constexpr int32_t TournamentEndedCode = 1001;
constexpr const char* LocationKey = "location";
constexpr size_t UsernameLength = 10;

PlayerLocation ReadLocation(const JsonReader& json) {
  return {json["country"].Text(), json["countryCode"].Text(), json["regionName"].Text(),
          json["region"].Text()};
}

void StoreLocation(const PlayerLocation& location) {
  StoredSettings::Get().SetString(LocationKey, EventData{{"country", location.country},
                                                         {"countryCode", location.countryCode},
                                                         {"regionName", location.regionName},
                                                         {"region", location.region}}
                                                   .ToJson());
}

std::string ToIso8601(int64_t unixSeconds) {
  std::string text = DateTime::FromUnixSeconds(unixSeconds).ToString();
  std::replace(text.begin(), text.end(), ' ', 'T');
  return text + 'Z';
}

}  // namespace

LocalGameServer::LocalGameServer(LocalContext& context)
    : StandIn(context, "server", Reach::Network, {"noclaim"}),
      homeLocation(ReadLocation(context.config["standIns"]["location"])),
      file(context.RemotePath("server.json")),
      world{.bundleId = DeviceInfo::Get().ApplicationIdentifier(),
            .countryCode = homeLocation.countryCode,
            .userId = "player-" + DeviceInfo::Get().UniqueIdentifier(),
            .state = file.Load(ServerState::Parse)},
      savedText(world.state.Serialize()) {
  onModeChanged.Connect(this, &LocalGameServer::FollowMode);
  context.serverClock.onShifted.Connect(this, [this] { Admit(); });
  // On the first frame, by when a mode given at launch is in force.
  After(0, [this] { FollowMode(); });
}

void LocalGameServer::FollowMode() {
  if (IsConnected()) {
    if (IsFailing()) SetState(ConnectionState::NotConnected);
  } else if (connection != ConnectionState::Connecting) {
    Later([this] { FinishConnecting(); });
    SetState(ConnectionState::Connecting);
  }
}

void LocalGameServer::FinishConnecting() {
  if (IsFailing()) return SetState(ConnectionState::Failed);
  if (world.state.updateTime == 0) {
    world.state.username = DeviceInfo::Get().UniqueIdentifier().substr(0, UsernameLength);
    world.state.updateTime = Now();
  }
  SaveIfChanged();
  if (Location().countryCode != homeLocation.countryCode) StoreLocation(homeLocation);
  SetState(ConnectionState::Connected);
  Admit();
}

void LocalGameServer::SetState(ConnectionState state) {
  connection = state;
  onStateChanged.Raise();
}

bool LocalGameServer::Admit() {
  if (!IsConnected()) return false;
  const std::vector<std::string> ended = world.SettleEndedWindows(Now());
  for (const std::string& boardId : ended) NotifyTournamentEnded(boardId);
  if (!ended.empty()) SaveIfChanged();
  return true;
}

void LocalGameServer::NotifyTournamentEnded(const std::string& boardId) {
  const StoredResult& result = world.state.results.at(boardId);
  const EventData content{
      {"rank", result.rank}, {"score", result.score}, {"tournamentId", world.LongId(boardId)}};
  Later([this, notification = ServerNotification{TournamentEndedCode, content.ToJson()}] {
    const auto found = handlers.find(notification.code);
    if (found != handlers.end()) NotificationHandler(found->second)(notification);
  });
}

void LocalGameServer::SaveIfChanged() {
  std::string text = world.state.Serialize();
  if (text != savedText && file.Save(text)) savedText = std::move(text);
}

ServerUser LocalGameServer::OwnUser() const {
  return {world.userId, world.state.username, world.state.displayName, world.state.avatarUrl};
}

std::optional<ServerSession> LocalGameServer::Session() const {
  if (!IsConnected()) return std::nullopt;
  // The sign-in is kept alive, so it always has an hour to run.
  return ServerSession{world.userId, Clock::Get().UtcNow().AddHours(1)};
}

std::optional<ServerAccount> LocalGameServer::Account() const {
  if (!IsConnected()) return std::nullopt;
  return ServerAccount{OwnUser(), ToIso8601(world.state.updateTime)};
}

void LocalGameServer::UpdateAccount(const AccountUpdate& update, Callback<bool> onUpdated) {
  Record("update_account",
         {{"display_name", update.displayName}, {"avatar_url", update.avatarUrl}});
  const bool isTaken = std::any_of(Rivals().begin(), Rivals().end(), [&](const ServerUser& rival) {
    return rival.username == update.username;
  });
  const bool isAccepted = Admit() && !update.username.empty() && !isTaken;
  if (isAccepted) {
    world.state.username = update.username;
    world.state.displayName = update.displayName;
    world.state.avatarUrl = update.avatarUrl;
    world.state.updateTime = Now();
    SaveIfChanged();
  }
  Answer(std::move(onUpdated), isAccepted);
}

void LocalGameServer::SetTournamentRecord(std::string_view tournamentId, int64_t score,
                                          int64_t subscore, Callback<bool> onWritten) {
  Record("set_record", {{"id", tournamentId}, {"score", score}, {"subscore", subscore}});
  const std::optional<BoardRules> board = world.Board(tournamentId);
  const bool isAccepted = Admit() && board && score >= 0 && score <= INT32_MAX;
  if (isAccepted) {
    world.Overwrite(*board, static_cast<int32_t>(score), Now());
    SaveIfChanged();
  }
  Answer(std::move(onWritten), isAccepted);
}

void LocalGameServer::ListRecordsAroundOwner(std::string_view leaderboardId,
                                             std::string_view ownerId, int32_t limit,
                                             Callback<std::optional<RecordsAroundOwner>> onListed) {
  Record("list_around_owner", {{"id", leaderboardId}, {"limit", limit}});
  const std::optional<BoardRules> board = world.Board(leaderboardId);
  if (!Admit() || !board || limit < 1) return Answer(std::move(onListed), std::nullopt);

  RecordsAroundOwner list;
  const std::vector<BoardRow> rows = world.Rows(*board, Now());
  if (const std::optional<size_t> own = FindRow(rows, ownerId)) {
    const auto count = static_cast<size_t>(limit);
    const size_t first = FirstRowAround(*own, count, rows.size());
    for (size_t i = first; i < std::min(first + count, rows.size()); ++i) {
      list.records.push_back({rows[i].ownerId, std::to_string(rows[i].score)});
      if (i == *own) list.ownerRecords.push_back(list.records.back());
    }
  }
  Answer(std::move(onListed), std::move(list));
}

void LocalGameServer::GetUsers(const std::vector<std::string>& userIds,
                               Callback<std::optional<std::vector<ServerUser>>> onFound) {
  Record("get_users", {{"count", userIds.size()}});
  if (!Admit()) return Answer(std::move(onFound), std::nullopt);
  std::vector<ServerUser> users = Rivals();
  users.push_back(OwnUser());
  std::erase_if(users, [&](const ServerUser& user) {
    return std::find(userIds.begin(), userIds.end(), user.userId) == userIds.end();
  });
  Answer(std::move(onFound), std::move(users));
}

void LocalGameServer::Rpc(std::string_view id, std::string request,
                          Callback<RpcAnswer> onAnswered) {
  Record("rpc", {{"id", id}, {"request", request}});
  const bool isRefused = Mode() == "noclaim" && id == "KT_ClaimPreviousTournamentRewards";
  const std::optional<std::string> payload =
      Admit() && !isRefused ? world.Call(id, request, Now()) : std::nullopt;
  SaveIfChanged();
  Answer(std::move(onAnswered), RpcAnswer{payload.has_value(), payload.value_or("")});
}

void LocalGameServer::GetServerTime(Callback<DateTime> onTime) {
  Later([this, onTime] { onTime(context.serverClock.UtcNow()); });
}

void LocalGameServer::RegisterNotificationHandler(int32_t code, NotificationHandler handler) {
  handlers[code] = std::move(handler);
}

PlayerLocation LocalGameServer::Location() const {
  try {
    return ReadLocation(
        JsonReader::Parse(StoredSettings::Get().GetString(LocationKey), LocationKey));
  } catch (const DataError&) {
    return {};
  }
}

void LocalGameServer::SetRegion(std::string_view region) {
  PlayerLocation location = Location();
  location.region = region;
  StoreLocation(location);
}

}  // namespace peel
