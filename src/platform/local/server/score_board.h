#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/game_server.h"

namespace peel {

/// What a board ranks, which decides how it treats time and repeated scores.
enum class BoardKind {
  /// A tournament of lifetime totals: its window rolls over and the best score stays.
  Badges,
  /// A tournament that starts afresh with each window and pays crowns by rank.
  Weekly,
  /// A leaderboard without windows that adds up every score written to it.
  HallOfFame,
};

/// One leaderboard or tournament of the stand-in server.
struct BoardRules {
  std::string id;
  BoardKind kind = BoardKind::Badges;
  std::string title;
  std::string description;
  /// Empty for a board open to the whole world.
  std::string country;
};

struct BoardRow {
  std::string ownerId;
  std::string username;
  int32_t score = 0;
  int32_t rank = 0;
};

/// The stretch of a tournament that is running, in unix seconds.
struct TournamentWindow {
  int64_t start = 0;
  int64_t end = 0;
};

inline constexpr std::string_view HallOfFameId = "HOF_WEEKLY_TOURNAMENT";
inline constexpr std::string_view AllTimeSuffix = "__All Time";

/// The boards that are always there: "GLOBAL" and the regional tournament of the country.
std::vector<BoardRules> BadgeTournaments(std::string_view countryCode);

/// The board with that id, which may also be the hall of fame or any book's weekly tournament.
std::optional<BoardRules> FindBoard(std::string_view id, std::string_view countryCode);

/// The week, from Monday 00:00 UTC, that holds a moment.
TournamentWindow WindowAt(int64_t unixSeconds);

/// The 120 sample players who fill the boards.
const std::vector<ServerUser>& Rivals();

/// A board's rivals and the player's row, if any, best first. The rivals' scores depend only on the
/// board and the window, and the player loses ties to them.
std::vector<BoardRow> RankBoard(const BoardRules& board, int64_t windowStart,
                                const std::optional<BoardRow>& player);

/// The index of a player's row.
std::optional<size_t> FindRow(const std::vector<BoardRow>& rows, std::string_view ownerId);

/// The index of the first of `limit` rows that have row `centre` as near their middle as can be.
size_t FirstRowAround(size_t centre, size_t limit, size_t rowCount);

/// The crowns that a rank in a weekly tournament pays.
int32_t CrownsForRank(int32_t rank);

}  // namespace peel
