// The named functions of the stand-in server. Each takes a JSON request and answers JSON.

#include <algorithm>
#include <charconv>
#include <map>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/json_reader.h"
#include "platform/local/server/server_state.h"

namespace peel {
namespace {

constexpr int64_t MaxPageSize = 100;
constexpr std::string_view CrownsRewardId = "crowns";
constexpr int DescendingOrder = 1;
constexpr int BestOperator = 0;
constexpr int IncrementOperator = 2;

/// A request that names something the server does not have.
struct Refusal : std::runtime_error {
  // Can be thrown at any depth of a function; ServerWorld::Call catches it and gives no answer at
  // all.
  Refusal() : runtime_error("refused") {}
};

/// One running call.
struct Rpc {
  // The world and the request are borrowed for the length of one call. Functions receive a const
  // Rpc yet can still change the world, as const does not reach through a reference member.
  ServerWorld& world;
  const Json& request;
  int64_t now;

  // A missing key or a value that is no string throws a Json exception, which Call also turns into
  // no answer.
  std::string Text(const char* key) const { return request.at(key).get<std::string>(); }

  BoardRules Board(const char* key) const {
    std::optional<BoardRules> board = world.Board(Text(key));
    if (!board) throw Refusal();
    return std::move(*board);
  }

  // The key is a parameter because the function that writes tournament scores names its tournament
  // under "leaderboardId". The hall of fame is refused since it has no windows.
  BoardRules Tournament(const char* key = "tournamentId") const {
    BoardRules board = Board(key);
    if (board.kind == BoardKind::HallOfFame) throw Refusal();
    return board;
  }

  // Null means that the tournament exists but has no stored result; an unknown tournament throws
  // instead. The pointer leads into the world's own map, so ClearRewards can write through it, and
  // it dies with the entry.
  StoredResult* Result() const {
    const auto found = world.state.results.find(Tournament().id);
    return found == world.state.results.end() ? nullptr : &found->second;
  }
};

// Unlike a Refusal, a false outcome is still an answer that the client receives, with a message.
Json Outcome(bool success, std::string_view message = "") {
  return {{"success", success}, {"message", message}};
}

Json DescribeBoard(const Rpc& rpc, const BoardRules& board) {
  return {{"id", rpc.world.LongId(board.id)},
          {"title", board.title},
          {"description", board.description},
          {"category", 0},
          {"authoritative", false},
          {"sortOrder", DescendingOrder},
          {"operator", board.kind == BoardKind::HallOfFame ? IncrementOperator : BestOperator}};
}

Json DescribeLeaderboard(const Rpc& rpc, const BoardRules& board) {
  Json data = DescribeBoard(rpc, board);
  if (board.kind == BoardKind::HallOfFame) {
    // The hall goes out under its all-time id, while groupId below keeps the short one; FindBoard
    // understands both.
    data["id"] = rpc.world.LongId(board.id + std::string(AllTimeSuffix));
  }
  data["createTime"] = {{"Seconds", 0}};
  data["metadata"] = {{"groupId", board.id},
                      {"resetScheduleName", "All Time"},
                      {"title", board.title},
                      {"description", board.description}};
  return data;
}

Json DescribeTournament(const Rpc& rpc, const BoardRules& board) {
  const TournamentWindow window = WindowAt(rpc.now);
  Json metadata = Json::object();
  if (!board.country.empty()) {
    metadata["allowedRegions"] = {{"countries", Json::array({board.country})},
                                  {"subRegions", Json::array()}};
  }
  Json data = DescribeBoard(rpc, board);
  // Adds to the shared fields of DescribeBoard. The size comes from ranking the whole board just
  // to count it, and the duration is a full week whatever the moment.
  data.update({{"createTime", 0},
               {"startTime", 0},
               {"startActive", window.start},
               {"endActive", window.end},
               {"canEnter", true},
               {"size", rpc.world.Rows(board, rpc.now).size()},
               {"maxSize", 1'000'000},
               {"duration", window.end - window.start},
               {"metadata", metadata}});
  return data;
}

Json DescribeRow(const BoardRow& row) {
  return {{"OwnerId", row.ownerId},
          {"Rank", row.rank},
          {"Username", row.username},
          {"Score", row.score}};
}

Json DescribeRewards(const StoredResult* result) {
  // Rewards that were cleared and a result that never existed look the same to the client: an
  // empty list.
  if (!result || result->crowns <= 0) return Json::array();
  return Json::array({{{"rewardId", CrownsRewardId}, {"value", result->crowns}}});
}

/// A cursor is the index of its page's first row.
size_t ReadCursor(std::string_view cursor) {
  size_t index = 0;
  const char* end = cursor.data() + cursor.size();
  const auto [stop, error] = std::from_chars(cursor.data(), end, index);
  // An empty cursor means the first page; from_chars reports an error for it but leaves the index
  // at 0. Anything else must be a number to its last character: "40" gives 40, while "40x", "-1"
  // and a number too big for size_t are refused.
  if (!cursor.empty() && (error != std::errc() || stop != end)) throw Refusal();
  return index;
}

Json ListRecords(const Rpc& rpc) {
  std::vector<BoardRow> rows = rpc.world.Rows(rpc.Board("leaderboardId"), rpc.now);
  // Clamped while still signed, so that a limit of -5 becomes 1 and not a huge unsigned number.
  const auto limit = static_cast<size_t>(
      std::clamp<int64_t>(rpc.request.at("limit").get<int64_t>(), 1, MaxPageSize));
  if (rpc.request.value("onlyFollowedUsers", false)) {
    const std::vector<std::string>& followed = rpc.world.state.followedUsers;
    // Filtering comes before paging, so cursors count the remaining rows, yet each row keeps its
    // rank on the full board.
    std::erase_if(rows, [&](const BoardRow& row) {
      return std::find(followed.begin(), followed.end(), row.ownerId) == followed.end();
    });
  }
  // A cursor beyond the end is pulled back to it and gives an empty page. A request around the
  // user replaces this start, though a malformed cursor is refused even then.
  size_t first = std::min(ReadCursor(rpc.request.value("cursor", "")), rows.size());
  if (rpc.request.value("aroundUser", false)) {
    const std::optional<size_t> own = FindRow(rows, rpc.world.userId);
    // No "records" at all tells the list view to show the top of the board instead.
    if (!own) return Json::object();
    first = FirstRowAround(*own, limit, rows.size());
  }
  const size_t end = std::min(first + limit, rows.size());
  Json records = Json::array();
  for (size_t i = first; i < end; ++i) records.push_back(DescribeRow(rows[i]));
  // With 121 rows, a limit of 50 and a first row of 50, the page holds rows 50 to 99, next is
  // "100" and previous "0". An empty cursor marks that there is no page on that side; a page
  // starting at row 30 gets "0" as its previous one.
  return {{"records", records},
          {"nextCursor", end < rows.size() ? std::to_string(end) : ""},
          {"prevCursor", first > 0 ? std::to_string(first - std::min(first, limit)) : ""}};
}

Json WriteRecord(const Rpc& rpc, const BoardRules& board) {
  const auto score = rpc.request.at("score").get<int32_t>();
  if (score < 0) throw Refusal();
  rpc.world.Submit(board, score, rpc.now);
  // Answers with the score the world now holds, not the one sent. This relies on Submit leaving an
  // entry for the board: at would otherwise throw std::out_of_range, which Call does not catch.
  return {{"OwnerId", rpc.world.userId}, {"Score", rpc.world.state.scores.at(board.id).score}};
}

Json ListLeaderboards(const Rpc& rpc) {
  const Json allTime = DescribeLeaderboard(rpc, *rpc.world.Board(HallOfFameId));
  return Json::array({{{"id", HallOfFameId}, {"subLeaderboards", Json::array({allTime})}}});
}

Json ListTournaments(const Rpc& rpc) {
  Json list = Json::array();
  // Only the two badge tournaments are listed; a weekly one has to be asked for by its id.
  for (const BoardRules& board : BadgeTournaments(rpc.world.countryCode)) {
    list.push_back(DescribeTournament(rpc, board));
    // Clients tell "GLOBAL" from the rest by its exact id, and write scores to the id they are
    // given.
    list.back()["id"] = board.id;
  }
  return list;
}

Json JoinTournament(const Rpc& rpc) {
  // Looks the board up directly instead of through Tournament, so that an unknown id gets a
  // message and not silence. Joining records nothing.
  const std::optional<BoardRules> board = rpc.world.Board(rpc.Text("tournamentId"));
  if (!board || board->kind == BoardKind::HallOfFame) return Outcome(false, "No such tournament");
  return Outcome(true);
}

Json ClearRewards(const Rpc& rpc) {
  // Only the crowns go to zero. The result stays, so PreviousResults still reports the score and
  // rank, and clearing twice or with no result also succeeds.
  if (StoredResult* result = rpc.Result()) result->crowns = 0;
  return Outcome(true);
}

Json RemoveReward(const Rpc& rpc) {
  return rpc.Text("rewardId") == CrownsRewardId ? ClearRewards(rpc)
                                                : Outcome(false, "No such reward");
}

Json PreviousResults(const Rpc& rpc) {
  const StoredResult* result = rpc.Result();
  if (!result) return {{"success", false}};
  const BoardRow own{rpc.world.userId, rpc.world.state.username, result->score, result->rank};
  return {{"success", true},
          {"endTime", result->endTime},
          {"records", Json::array({DescribeRow(own).dump()})},
          {"rewards", DescribeRewards(result)}};
}

Json ClaimPreviousRewards(const Rpc& rpc) {
  // Erasing the whole result makes a claim work once: a second one finds nothing to erase and is
  // refused, and PreviousResults then reports no success.
  if (rpc.world.state.results.erase(rpc.Tournament().id) == 0) throw Refusal();
  return Outcome(true);
}

Json Follow(const Rpc& rpc) {
  const std::string userId = rpc.Text("userId");
  const auto isThem = [&](const ServerUser& rival) { return rival.userId == userId; };
  if (std::none_of(Rivals().begin(), Rivals().end(), isThem)) return Outcome(false, "No such user");
  // Erased before it is added, so an id appears once and following again moves it to the end:
  // after A, B and A again the list is B, A.
  std::erase(rpc.world.state.followedUsers, userId);
  rpc.world.state.followedUsers.push_back(userId);
  return Outcome(true);
}

Json Unfollow(const Rpc& rpc) {
  const bool wasFollowed = std::erase(rpc.world.state.followedUsers, rpc.Text("userId")) > 0;
  return wasFollowed ? Outcome(true) : Outcome(false, "Not followed");
}

Json FollowedUsers(const Rpc& rpc) {
  Json answer = Outcome(true);
  answer["followedUsers"] = rpc.world.state.followedUsers;
  return answer;
}

// The keys are views of string literals, which outlive the map. An entry must be a plain function
// or a lambda without captures, as only those convert to the function pointer.
const std::map<std::string_view, Json (*)(const Rpc&)> Functions = {
    {"KT_GetLeaderboard",
     [](const Rpc& rpc) { return DescribeLeaderboard(rpc, rpc.Board("leaderboardId")); }},
    {"KT_ListLeaderboards", ListLeaderboards},
    {"KT_ListLeaderboardRecords", ListRecords},
    {"KT_WriteLeaderboardRecord",
     [](const Rpc& rpc) { return WriteRecord(rpc, rpc.Board("leaderboardId")); }},
    {"KT_WriteTournamentRecord",
     [](const Rpc& rpc) { return WriteRecord(rpc, rpc.Tournament("leaderboardId")); }},
    {"KT_JoinTournament", JoinTournament},
    {"KT_GetTournament", [](const Rpc& rpc) { return DescribeTournament(rpc, rpc.Tournament()); }},
    {"KT_ListTournaments", ListTournaments},
    {"KT_GetRewardsToClaim", [](const Rpc& rpc) { return DescribeRewards(rpc.Result()); }},
    {"KT_RemoveRewardToClaim", RemoveReward},
    {"KT_ClearRewardsToClaim", ClearRewards},
    {"KT_GetPreviousTournamentResults", PreviousResults},
    {"KT_ClaimPreviousTournamentRewards", ClaimPreviousRewards},
    {"KT_FollowUser", Follow},
    {"KT_UnfollowUser", Unfollow},
    {"KT_GetFollowedUsers", FollowedUsers},
};

}  // namespace

std::optional<std::string> ServerWorld::Call(std::string_view rpcId, std::string_view request,
                                             int64_t now) {
  const auto function = Functions.find(rpcId);
  if (function == Functions.end()) return std::nullopt;
  try {
    const Json fields = Json::parse(request);
    // Checked before the function runs, so a request for another bundle changes nothing. A request
    // without the field, or one that is no object, throws here and ends the same way.
    if (fields.at("bundleId") != bundleId) return std::nullopt;
    // Nothing is rolled back when a function throws, so each has to make its refusals before it
    // changes the world. Exceptions of other types pass through to the caller.
    return function->second({*this, fields, now}).dump();
  } catch (const Json::exception&) {
    return std::nullopt;
  } catch (const Refusal&) {
    return std::nullopt;
  }
}

}  // namespace peel
