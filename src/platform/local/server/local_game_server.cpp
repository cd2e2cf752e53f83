/*
 * Plays the game's server: a world of boards with one account of the player's own, kept in a file.
 * Requests that need the world go through Serve, which does the work on the worker and brings the
 * answer back by way of Later. Connection state, handlers and session stay outside that work, and
 * requests check the connection before they hand any over. Code that reads the world elsewhere has
 * to wait for the worker first, as Account does. The player's location lives apart, in the stored
 * settings.
 */
#include "platform/local/server/local_game_server.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/base/log.h"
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
  // ISO 8601 puts a T between date and time, where the text has a space; the Z marks it as UTC.
  std::replace(text.begin(), text.end(), ' ', 'T');
  return text + 'Z';
}

}  // namespace

// The home location and the file have to be ready before the world, which reads both. The saved
// text is made from the state as loaded, so a request that changes nothing does not write the
// file.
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
  // A shifted clock may have ended a tournament, so an empty request is sent to settle it.
  context.serverClock.onShifted.Connect(this, [this] { Admit(); });
  // On the first frame, by when a mode given at launch is in force.
  After(0, [this] { FollowMode(); });
}

// Runs on every change of mode. While connecting it does nothing, since FinishConnecting looks at
// the mode itself. From any other unconnected state it tries again, even in a failing mode, and
// that attempt ends in Failed.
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
  std::string username = DeviceInfo::Get().UniqueIdentifier().substr(0, UsernameLength);
  // Calls Serve directly, because Admit would refuse while the state is still Connecting. Besides
  // creating the account, this settles the windows that ended while the player was away.
  Serve<bool>(
      [this, username = std::move(username)](int64_t now) {
        // An update time of 0 marks an account that was never used. Later connections leave the
        // name alone, as the player may have changed it.
        if (world.state.updateTime == 0) {
          world.state.username = username;
          world.state.updateTime = now;
        }
        return true;
      },
      [](bool) {});
  // Only the country is compared, so a region chosen through SetRegion survives a reconnect from
  // the same country.
  if (Location().countryCode != homeLocation.countryCode) StoreLocation(homeLocation);
  SetState(ConnectionState::Connected);
}

void LocalGameServer::SetState(ConnectionState state) {
  // Set before the signal, so that listeners who ask find the new state.
  connection = state;
  onStateChanged.Raise();
}

// The work may touch the world but must leave callbacks alone; the answer runs later and may call
// the game. The time is taken when the request is made, so waiting behind other work does not move
// a score into the next window.
template <class T>
void LocalGameServer::Serve(std::function<T(int64_t now)> work, std::function<void(T)> answer) {
  const std::shared_future<Served<T>> served =
      worker.Run([this, now = Now(), work = std::move(work)] {
        // Braced initializers run in order, so ended windows are settled before the work sees the
        // world.
        Served<T> done{.notices = SettleEndedWindows(now), .result = work(now)};
        // Done on the worker as well, since it reads the whole world, and after the work, so that
        // one write covers both the settling and the request.
        done.trouble = SaveIfChanged();
        return done;
      });
  Later([this, served, answer = std::move(answer)] {
    // Waits here if the worker is not done yet.
    const Served<T>& done = served.get();
    if (!done.trouble.empty()) LogError("{}", done.trouble);
    for (const ServerNotification& notification : done.notices) {
      const auto found = handlers.find(notification.code);
      // Called through a copy: a handler may register another for its own code, which would
      // replace the stored one while it runs.
      if (found != handlers.end()) NotificationHandler(found->second)(notification);
    }
    // Comes after the notices, so the game hears of an ended tournament before it gets the answer.
    // A failed save is logged but does not change the answer.
    answer(done.result);
  });
}

// The request itself does nothing; what counts is the settling and saving that Serve does around
// it. Returns false, with nothing sent, when there is no connection.
bool LocalGameServer::Admit() {
  if (!IsConnected()) return false;
  Serve<bool>([](int64_t) { return true; }, [](bool) {});
  return true;
}

std::vector<ServerNotification> LocalGameServer::SettleEndedWindows(int64_t now) {
  std::vector<ServerNotification> notices;
  for (const std::string& boardId : world.SettleEndedWindows(now)) {
    // Relies on the world having stored a result for each board it reports as settled; at throws
    // for one without.
    const StoredResult& result = world.state.results.at(boardId);
    const EventData content{
        {"rank", result.rank}, {"score", result.score}, {"tournamentId", world.LongId(boardId)}};
    notices.push_back({TournamentEndedCode, content.ToJson()});
  }
  return notices;
}

std::string LocalGameServer::SaveIfChanged() {
  std::string text = world.state.Serialize();
  if (text == savedText) return {};
  std::string trouble = file.SaveQuietly(text);
  // Moves on only after a successful write, so a failed save is tried again with the next request,
  // even one that changes nothing.
  if (trouble.empty()) savedText = std::move(text);
  return trouble;
}

// Reads the account straight from the world, so call it on the worker or once the worker is idle.
ServerUser LocalGameServer::OwnUser() const {
  return {world.userId, world.state.username, world.state.displayName, world.state.avatarUrl};
}

// Losing the connection drops the session, and the next call after a reconnect makes a new one.
// The result refers to the member, so a later call changes what the caller holds.
const std::optional<ServerSession>& LocalGameServer::Session() const {
  if (!IsConnected()) {
    session.reset();
  } else if (!session) {
    session = ServerSession{.userId = world.userId};
  }
  // The sign-in is kept alive, so it always has an hour to run. The user id never changes.
  if (session) session->expiry = Clock::Get().UtcNow().AddHours(1);
  return session;
}

std::optional<ServerAccount> LocalGameServer::Account() const {
  if (!IsConnected()) return std::nullopt;
  // The account as the requests made so far have left it.
  worker.AwaitAll();
  return ServerAccount{OwnUser(), ToIso8601(world.state.updateTime)};
}

void LocalGameServer::UpdateAccount(const AccountUpdate& update, Callback<bool> onUpdated) {
  Record("update_account",
         {{"display_name", update.displayName}, {"avatar_url", update.avatarUrl}});
  if (!IsConnected()) return Answer(std::move(onUpdated), false);
  Serve<bool>(
      [this, update](int64_t now) {
        const bool isTaken =
            std::any_of(Rivals().begin(), Rivals().end(),
                        [&](const ServerUser& rival) { return rival.username == update.username; });
        // Only rivals are compared, so the player may keep the present name while changing the
        // rest. A refusal leaves the whole account as it was.
        if (update.username.empty() || isTaken) return false;
        world.state.username = update.username;
        world.state.displayName = update.displayName;
        world.state.avatarUrl = update.avatarUrl;
        world.state.updateTime = now;
        return true;
      },
      [onUpdated](bool isAccepted) { onUpdated(isAccepted); });
}

void LocalGameServer::SetTournamentRecord(std::string_view tournamentId, int64_t score,
                                          int64_t subscore, Callback<bool> onWritten) {
  Record("set_record", {{"id", tournamentId}, {"score", score}, {"subscore", subscore}});
  if (!IsConnected()) return Answer(std::move(onWritten), false);
  Serve<bool>(
      [this, id = std::string(tournamentId), score](int64_t now) {
        const std::optional<BoardRules> board = world.Board(id);
        // Checked before the cast below: 2147483647 still fits, while 2147483648 is refused
        // instead of wrapping round.
        if (!board || score < 0 || score > INT32_MAX) return false;
        world.Overwrite(*board, static_cast<int32_t>(score), now);
        return true;
      },
      [onWritten](bool isAccepted) { onWritten(isAccepted); });
}

void LocalGameServer::ListRecordsAroundOwner(std::string_view leaderboardId,
                                             std::string_view ownerId, int32_t limit,
                                             Callback<std::optional<RecordsAroundOwner>> onListed) {
  Record("list_around_owner", {{"id", leaderboardId}, {"limit", limit}});
  if (!IsConnected()) return Answer(std::move(onListed), std::nullopt);
  Serve<std::optional<RecordsAroundOwner>>(
      [this, id = std::string(leaderboardId), owner = std::string(ownerId),
       limit](int64_t now) -> std::optional<RecordsAroundOwner> {
        const std::optional<BoardRules> board = world.Board(id);
        // A wrong request gets no list at all, whereas an owner without a row on the board gets an
        // empty one.
        if (!board || limit < 1) return std::nullopt;
        RecordsAroundOwner list;
        const std::vector<BoardRow> rows = world.Rows(*board, now);
        if (const std::optional<size_t> own = FindRow(rows, owner)) {
          const auto count = static_cast<size_t>(limit);
          const size_t first = FirstRowAround(*own, count, rows.size());
          // The end is cut off at the last row. For a limit of 5, a first row of 10 among 100
          // lists rows 10 to 14; a first row of 0 among 3 lists all three.
          for (size_t i = first; i < std::min(first + count, rows.size()); ++i) {
            list.records.push_back({rows[i].ownerId, std::to_string(rows[i].score)});
            if (i == *own) list.ownerRecords.push_back(list.records.back());
          }
        }
        return list;
      },
      [onListed](std::optional<RecordsAroundOwner> list) { onListed(std::move(list)); });
}

void LocalGameServer::GetUsers(const std::vector<std::string>& userIds,
                               Callback<std::optional<std::vector<ServerUser>>> onFound) {
  Record("get_users", {{"count", userIds.size()}});
  if (!IsConnected()) return Answer(std::move(onFound), std::nullopt);
  Serve<std::optional<std::vector<ServerUser>>>(
      [this, userIds](int64_t) -> std::optional<std::vector<ServerUser>> {
        std::vector<ServerUser> users = Rivals();
        users.push_back(OwnUser());
        // Picks from the known users instead of looking up each id, so unknown ids are left out,
        // repeated ones count once, and the order is that of the rivals with the player last.
        std::erase_if(users, [&](const ServerUser& user) {
          return std::find(userIds.begin(), userIds.end(), user.userId) == userIds.end();
        });
        return users;
      },
      [onFound](std::optional<std::vector<ServerUser>> users) { onFound(std::move(users)); });
}

void LocalGameServer::Rpc(std::string_view id, std::string request,
                          Callback<RpcAnswer> onAnswered) {
  Record("rpc", {{"id", id}, {"request", request}});
  // Refuses this one call while the rest of the server works. The caller gets the same answer as
  // without a connection.
  const bool isRefused = Mode() == "noclaim" && id == "KT_ClaimPreviousTournamentRewards";
  if (!IsConnected() || isRefused) return Answer(std::move(onAnswered), RpcAnswer{false, ""});
  Serve<RpcAnswer>(
      [this, id = std::string(id), request = std::move(request)](int64_t now) {
        const std::optional<std::string> payload = world.Call(id, request, now);
        return RpcAnswer{payload.has_value(), payload.value_or("")};
      },
      [onAnswered](RpcAnswer answer) { onAnswered(std::move(answer)); });
}

void LocalGameServer::GetServerTime(Callback<DateTime> onTime) {
  // Needs no connection and bypasses the worker. The clock is read when the answer is given, so
  // the time is not stale by the delay.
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
    // Stored text that cannot be read counts as no location, and its empty country makes
    // FinishConnecting store the home location.
    return {};
  }
}

void LocalGameServer::SetRegion(std::string_view region) {
  PlayerLocation location = Location();
  location.region = region;
  StoreLocation(location);
}

}  // namespace peel
