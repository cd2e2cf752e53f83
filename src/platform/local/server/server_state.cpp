/*
 * Reads and writes the server's memory as JSON text and applies its score rules. Board ids come
 * short or prefixed and are resolved to rules. Submit and Overwrite store a score with the start
 * of the window it was written in, and SettleEndedWindows compares that start with the running
 * window to turn old scores into results. The caller passes in the time, so the rules read no
 * clock.
 */
#include "platform/local/server/server_state.h"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

namespace peel {

// Each listed key must be in the text: the macro reads with at(), which throws on a missing one. A
// field added here makes states saved before it unreadable to Parse.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StoredScore, score, windowStart)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(StoredResult, rank, score, endTime, crowns)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(ServerState, username, displayName, avatarUrl, updateTime,
                                   followedUsers, scores, results)

ServerState ServerState::Parse(std::string_view text) {
  return nlohmann::json::parse(text).get<ServerState>();
}

std::string ServerState::Serialize() const {
  // With `replace`, bytes that are not valid UTF-8 become U+FFFD; the default handler would throw
  // on them.
  return nlohmann::json(*this).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<BoardRules> ServerWorld::Board(std::string_view id) const {
  // An empty short id leaves just the prefix: with the bundle "app", "app_daily" becomes "daily",
  // and "daily" stays as it is.
  const std::string prefix = LongId("");
  if (id.starts_with(prefix)) id.remove_prefix(prefix.size());
  return FindBoard(id, countryCode);
}

std::string ServerWorld::LongId(std::string_view shortId) const {
  return bundleId + "_" + std::string(shortId);
}

std::vector<BoardRow> ServerWorld::Rows(const BoardRules& board, int64_t now) const {
  std::optional<BoardRow> player;
  if (const auto found = state.scores.find(board.id); found != state.scores.end()) {
    player = BoardRow{userId, state.username, found->second.score};
  }
  return RankBoard(board, WindowAt(now).start, player);
}

void ServerWorld::Submit(const BoardRules& board, int32_t score, int64_t now) {
  // A board without a score gets an entry of 0 here. The score of an ended window counts as held
  // too, so SettleEndedWindows has to run before this.
  const int32_t held = state.scores[board.id].score;
  // Added in 64 bits, since two large scores would overflow 32; the clamp then stops at the
  // largest int32_t and at 0.
  const int64_t sum = int64_t{held} + score;
  const auto added =
      static_cast<int32_t>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
  // With 50 held, a score of 30 makes 80 in the hall of fame and leaves 50 elsewhere. Either way
  // the entry moves to the window of `now`.
  Overwrite(board, board.kind == BoardKind::HallOfFame ? added : std::max(held, score), now);
}

void ServerWorld::Overwrite(const BoardRules& board, int32_t score, int64_t now) {
  state.scores[board.id] = {score, WindowAt(now).start};
}

std::vector<std::string> ServerWorld::SettleEndedWindows(int64_t now) {
  const int64_t runningSince = WindowAt(now).start;
  std::vector<std::string> ended;
  // The ids are gathered first, because erasing a score inside this loop would invalidate its
  // iterator.
  for (const auto& [id, stored] : state.scores) {
    const std::optional<BoardRules> board = Board(id);
    const bool hasWindows = board && board->kind != BoardKind::HallOfFame;
    if (hasWindows && stored.windowStart > 0 && stored.windowStart < runningSince) {
      ended.push_back(id);
    }
  }
  for (const std::string& id : ended) {
    const BoardRules board = *Board(id);
    const StoredScore last = state.scores.at(id);
    // Ranked as of the ended window, and before the score is erased below: Rows takes the player's
    // row from it, and value() throws without that row.
    const std::vector<BoardRow> rows = Rows(board, last.windowStart);
    const int32_t rank = rows.at(FindRow(rows, userId).value()).rank;
    const bool isWeekly = board.kind == BoardKind::Weekly;
    state.results[id] = {rank, last.score, WindowAt(last.windowStart).end,
                         isWeekly ? CrownsForRank(rank) : 0};
    if (isWeekly) {
      state.scores.erase(id);
    } else {
      // The score stays but joins the running window, so it is settled once. Windows that passed
      // unseen in between leave no result.
      state.scores.at(id).windowStart = runningSince;
    }
  }
  return ended;
}

}  // namespace peel
