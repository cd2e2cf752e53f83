#include "platform/local/server/score_board.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace peel {
namespace {

constexpr std::string_view WeeklyPrefix = "TOURNAMENT_WEEKLY_";
constexpr int64_t Week = 7 * 24 * 3600;
constexpr int64_t FirstMonday = 4 * 24 * 3600;
/// One rival in this many lives in the player's country.
constexpr size_t RivalsPerNeighbour = 3;
constexpr size_t BasicAvatarCount = 6;

constexpr std::array Moods = {"Sunny", "Dozy",  "Brave", "Minty",  "Jolly",
                              "Tiny",  "Lucky", "Nifty", "Cosmic", "Peppy"};
constexpr std::array Animals = {"Otter", "Panda", "Finch",  "Koala", "Gecko", "Moose",
                                "Llama", "Robin", "Badger", "Tapir", "Lynx",  "Puffin"};

/// FNV-1a: unlike std::hash it is the same everywhere, and so are the boards.
uint64_t Scramble(std::string_view text) {
  uint64_t hash = 0xCBF29CE484222325;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3;
  return hash ^ (hash >> 32);
}

int32_t TopScore(BoardKind kind) {
  switch (kind) {
    case BoardKind::Badges:
      return 900;
    case BoardKind::Weekly:
      return 20000;
    case BoardKind::HallOfFame:
      return 300;
  }
  return 0;
}

int32_t RivalScore(const BoardRules& board, int64_t windowStart, const ServerUser& rival) {
  // A rival has one badge total, whichever tournament shows it.
  const std::string seed = board.kind == BoardKind::Weekly
                               ? fmt::format("{} {} {}", rival.userId, board.id, windowStart)
                               : fmt::format("{} {}", rival.userId, TopScore(board.kind));
  const double skill = static_cast<double>(Scramble(seed) % 1000) / 1000;
  // Cubed, so that many rivals are low and a new player soon passes some.
  return 1 + static_cast<int32_t>(skill * skill * skill * TopScore(board.kind));
}

std::vector<ServerUser> MakeRivals() {
  std::vector<ServerUser> rivals;
  for (const char* mood : Moods) {
    for (const char* animal : Animals) {
      const size_t number = rivals.size() + 1;
      rivals.push_back({
          .userId = fmt::format("rival-{:03}", number),
          .username = fmt::format("rival{}", number),
          .displayName = fmt::format("{}{}", mood, animal),
          .avatarUrl = fmt::format("avatar=avatar_basic_{};frame=frame_default;",
                                   1 + Scramble(mood + std::string(animal)) % BasicAvatarCount),
      });
    }
  }
  return rivals;
}

}  // namespace

std::vector<BoardRules> BadgeTournaments(std::string_view countryCode) {
  return {{"GLOBAL", BoardKind::Badges, "Global", "The most badges in the world", ""},
          {fmt::format("REGION_{}", countryCode), BoardKind::Badges, "Local",
           "The most badges in your country", std::string(countryCode)}};
}

std::optional<BoardRules> FindBoard(std::string_view id, std::string_view countryCode) {
  for (BoardRules& board : BadgeTournaments(countryCode)) {
    if (board.id == id) return std::move(board);
  }
  if (id == HallOfFameId || id == fmt::format("{}{}", HallOfFameId, AllTimeSuffix)) {
    return BoardRules{std::string(HallOfFameId), BoardKind::HallOfFame, "Hall of Fame",
                      "The most crowns of all time", ""};
  }
  if (id.starts_with(WeeklyPrefix)) {
    std::string title(id.substr(WeeklyPrefix.size()));
    std::replace(title.begin(), title.end(), '_', ' ');
    return BoardRules{std::string(id), BoardKind::Weekly, title, "This week's best scores", ""};
  }
  return std::nullopt;
}

TournamentWindow WindowAt(int64_t unixSeconds) {
  const int64_t intoWeek = ((unixSeconds - FirstMonday) % Week + Week) % Week;
  return {unixSeconds - intoWeek, unixSeconds - intoWeek + Week};
}

const std::vector<ServerUser>& Rivals() {
  static const std::vector<ServerUser> rivals = MakeRivals();
  return rivals;
}

std::vector<BoardRow> RankBoard(const BoardRules& board, int64_t windowStart,
                                const std::optional<BoardRow>& player) {
  std::vector<BoardRow> rows;
  const size_t stride = board.country.empty() ? 1 : RivalsPerNeighbour;
  for (size_t i = 0; i < Rivals().size(); i += stride) {
    const ServerUser& rival = Rivals()[i];
    rows.push_back({rival.userId, rival.username, RivalScore(board, windowStart, rival)});
  }
  if (player) rows.push_back(*player);
  std::stable_sort(rows.begin(), rows.end(),
                   [](const BoardRow& a, const BoardRow& b) { return a.score > b.score; });
  int32_t rank = 0;
  for (BoardRow& row : rows) row.rank = ++rank;
  return rows;
}

std::optional<size_t> FindRow(const std::vector<BoardRow>& rows, std::string_view ownerId) {
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].ownerId == ownerId) return i;
  }
  return std::nullopt;
}

size_t FirstRowAround(size_t centre, size_t limit, size_t rowCount) {
  const size_t centred = centre - std::min(centre, limit / 2);
  return std::min(centred, rowCount - std::min(rowCount, limit));
}

int32_t CrownsForRank(int32_t rank) {
  struct Prize {
    int32_t lastRank;
    int32_t crowns;
  };
  constexpr std::array<Prize, 5> Prizes = {{{1, 25}, {2, 15}, {3, 10}, {10, 5}, {50, 2}}};
  for (const Prize& prize : Prizes) {
    if (rank <= prize.lastRank) return prize.crowns;
  }
  return 1;
}

}  // namespace peel
