/*
 * Turns a board's id into its rules, fills the board with sample rivals and ranks them together
 * with the player. FindBoard gives the rules and WindowAt the week, and RankBoard takes both to
 * score and sort the rows. No score is stored here: a rival's is worked out anew from a hash of
 * its id, so equal arguments give equal rows. The only lasting state is the list of rivals, built
 * on first use and constant afterwards. FindRow and FirstRowAround help to cut a page out of
 * ranked rows, and CrownsForRank prices a rank.
 */
#include "platform/local/server/score_board.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

namespace peel {
namespace {

constexpr std::string_view WeeklyPrefix = "TOURNAMENT_WEEKLY_";
constexpr int64_t Week = 7 * 24 * 3600;
// The unix epoch fell on a Thursday, so the first Monday came four days later. WindowAt counts its
// weeks from here.
constexpr int64_t FirstMonday = 4 * 24 * 3600;
/// One rival in this many lives in the player's country.
constexpr size_t RivalsPerNeighbour = 3;
constexpr size_t BasicAvatarCount = 6;

/// Each rival takes one word of each list, and no word is taken twice: a board never shows two
/// rivals who share a word, and so no family of names crowds its top.
constexpr std::array Moods = {
    "Sunny",  "Dozy",   "Brave",  "Minty",  "Jolly",  "Tiny",   "Lucky",  "Nifty",  "Cosmic",
    "Peppy",  "Happy",  "Zippy",  "Snappy", "Bouncy", "Cheery", "Cozy",   "Dandy",  "Eager",
    "Fancy",  "Fizzy",  "Frosty", "Giddy",  "Gentle", "Glad",   "Golden", "Grand",  "Handy",
    "Hearty", "Humble", "Jazzy",  "Keen",   "Kind",   "Lively", "Lofty",  "Loyal",  "Mellow",
    "Merry",  "Mighty", "Misty",  "Modest", "Noble",  "Perky",  "Plucky", "Polite", "Quick",
    "Quiet",  "Rapid",  "Rosy",   "Rusty",  "Savvy",  "Shiny",  "Silly",  "Sleepy", "Smart",
    "Snowy",  "Spicy",  "Sporty", "Steady", "Stormy", "Super",  "Swift",  "Tidy",   "Witty",
    "Zesty",  "Bold",   "Breezy", "Bright", "Bubbly", "Calm",   "Chilly", "Clever", "Comfy",
    "Cuddly", "Curly",  "Daring", "Dreamy", "Dusty",  "Fluffy", "Free",   "Fuzzy",  "Funky",
    "Goofy",  "Groovy", "Hardy",  "Hasty",  "Hazy",   "Honest", "Icy",    "Jumpy",  "Kooky",
    "Lanky",  "Leafy",  "Magic",  "Mossy",  "Nimble", "Nutty",  "Pearly", "Plush",  "Proud",
    "Quirky", "Rowdy",  "Royal",  "Sandy",  "Sassy",  "Shy",    "Silky",  "Smiley", "Snug",
    "Solar",  "Sparky", "Speedy", "Spry",   "Starry", "Sweet",  "Toasty", "Trusty", "Upbeat",
    "Vivid",  "Wacky",  "Windy"};
constexpr std::array Animals = {
    "Otter",  "Panda",   "Finch",   "Koala",   "Gecko",  "Moose",   "Llama",   "Robin",  "Badger",
    "Tapir",  "Lynx",    "Puffin",  "Alpaca",  "Bat",    "Bear",    "Beaver",  "Bison",  "Boar",
    "Bobcat", "Camel",   "Cheetah", "Cobra",   "Cougar", "Coyote",  "Crab",    "Crane",  "Crow",
    "Deer",   "Dingo",   "Dodo",    "Dolphin", "Donkey", "Dove",    "Duck",    "Eagle",  "Egret",
    "Elk",    "Emu",     "Falcon",  "Ferret",  "Fox",    "Frog",    "Gerbil",  "Gibbon", "Goat",
    "Goose",  "Gopher",  "Gorilla", "Grouse",  "Gull",   "Hamster", "Hare",    "Hawk",   "Heron",
    "Hippo",  "Horse",   "Hyena",   "Ibis",    "Iguana", "Impala",  "Jackal",  "Jaguar", "Jay",
    "Kiwi",   "Lark",    "Lemur",   "Leopard", "Lion",   "Lizard",  "Lobster", "Macaw",  "Magpie",
    "Mole",   "Mink",    "Mouse",   "Newt",    "Ocelot", "Okapi",   "Orca",    "Osprey", "Ostrich",
    "Owl",    "Parrot",  "Pelican", "Penguin", "Pigeon", "Pony",    "Possum",  "Quail",  "Quokka",
    "Rabbit", "Raven",   "Rhino",   "Salmon",  "Seal",   "Shark",   "Sheep",   "Shrew",  "Skunk",
    "Sloth",  "Snail",   "Sparrow", "Squid",   "Stork",  "Swan",    "Tiger",   "Toad",   "Toucan",
    "Trout",  "Walrus",  "Weasel",  "Whale",   "Wombat", "Wolf",    "Yak",     "Zebra",  "Wren",
    "Marmot", "Meerkat", "Narwhal"};
// MakeRivals walks both lists with one index, so a word added to one list needs a partner in the
// other, and the new length must still share no factor with AnimalStride.
static_assert(Moods.size() == Animals.size());
/// Coprime with the lists' length, so that the animals pair with the moods in a scattered order.
constexpr size_t AnimalStride = 37;

/// FNV-1a: unlike std::hash it is the same everywhere, and so are the boards.
uint64_t Scramble(std::string_view text) {
  // The multiplication wraps modulo 2^64 on purpose. The cast keeps bytes above 127 from being
  // sign-extended where char is signed, which would change the hash between platforms.
  uint64_t hash = 0xCBF29CE484222325;
  for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001B3;
  // Folds the high half into the low one, because callers keep only a small remainder of the
  // result.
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

// The same seed gives the same score, so a weekly board reshuffles its rivals with each new window
// start while the other kinds ignore the window. For those the seed holds the top score in place
// of the board's id, which keeps badges and hall of fame apart; changing a value in TopScore
// therefore also redraws that kind's scores.
int32_t RivalScore(const BoardRules& board, int64_t windowStart, const ServerUser& rival) {
  // A rival has one badge total, whichever tournament shows it.
  const std::string seed = board.kind == BoardKind::Weekly
                               ? fmt::format("{} {} {}", rival.userId, board.id, windowStart)
                               : fmt::format("{} {}", rival.userId, TopScore(board.kind));
  // Skill runs from 0 to 0.999 in steps of a thousandth. On a weekly board a skill of 0.5 gives 1
  // + 0.125 * 20000 = 2501, and the highest possible score is 19941, so the result stays between 1
  // and the top score.
  const double skill = static_cast<double>(Scramble(seed) % 1000) / 1000;
  // Cubed, so that many rivals are low and a new player soon passes some.
  return 1 + static_cast<int32_t>(skill * skill * skill * TopScore(board.kind));
}

std::vector<ServerUser> MakeRivals() {
  std::vector<ServerUser> rivals;
  // Index 1 takes the second mood and animal 37, which makes "DozyEmu"; index 2 takes animal 74,
  // which makes "BraveMouse". Scores hang on the user id and avatars on the name, so reordering
  // the words changes names and avatars but leaves scores alone.
  for (size_t i = 0; i < Moods.size(); ++i) {
    const std::string name =
        fmt::format("{}{}", Moods[i], Animals[i * AnimalStride % Animals.size()]);
    rivals.push_back({
        .userId = fmt::format("rival-{:03}", i + 1),
        .username = fmt::format("rival{}", i + 1),
        .displayName = name,
        .avatarUrl = fmt::format("avatar=avatar_basic_{};frame=frame_default;",
                                 1 + Scramble(name) % BasicAvatarCount),
    });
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
    // Moving out is fine because the loop owns the temporary vector and nothing reads the element
    // again.
    if (board.id == id) return std::move(board);
  }
  // Both spellings give rules with the short id, so whatever is keyed by the rules' id is shared
  // between them.
  if (id == HallOfFameId || id == fmt::format("{}{}", HallOfFameId, AllTimeSuffix)) {
    return BoardRules{std::string(HallOfFameId), BoardKind::HallOfFame, "Hall of Fame",
                      "The most crowns of all time", ""};
  }
  // Whatever follows the prefix is accepted and becomes the title: "TOURNAMENT_WEEKLY_My_Book" is
  // shown as "My Book". The id itself is kept whole.
  if (id.starts_with(WeeklyPrefix)) {
    std::string title(id.substr(WeeklyPrefix.size()));
    std::replace(title.begin(), title.end(), '_', ' ');
    return BoardRules{std::string(id), BoardKind::Weekly, title, "This week's best scores", ""};
  }
  return std::nullopt;
}

TournamentWindow WindowAt(int64_t unixSeconds) {
  // The second remainder handles moments before the first Monday, where % gives a negative result.
  // Moment 0 gives -345600, then 259200 after adding a week, so its window began three days
  // earlier. The end is exclusive, being the start of the next window.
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
  // A country's board takes indices 0, 3, 6 and so on, which makes 40 of the 120 rivals; they keep
  // the badge scores they have on the global board.
  const size_t stride = board.country.empty() ? 1 : RivalsPerNeighbour;
  for (size_t i = 0; i < Rivals().size(); i += stride) {
    const ServerUser& rival = Rivals()[i];
    rows.push_back({rival.userId, rival.username, RivalScore(board, windowStart, rival)});
  }
  // The player must go in last: the stable sort keeps the order of equal scores, and that is what
  // puts the player below rivals with the same score.
  if (player) rows.push_back(*player);
  std::stable_sort(rows.begin(), rows.end(),
                   [](const BoardRow& a, const BoardRow& b) { return a.score > b.score; });
  // Ranks are positions, so tied rows still get different ranks, and a rank already set in the
  // player's row is overwritten.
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
  // Both subtractions are capped first, since size_t would wrap below zero. With 121 rows and a
  // limit of 10, centre 50 starts at 45, centre 2 at 0, and centre 119 at 111 instead of 114, so
  // that the last page is still full. A limit above the row count starts at 0.
  const size_t centred = centre - std::min(centre, limit / 2);
  return std::min(centred, rowCount - std::min(rowCount, limit));
}

int32_t CrownsForRank(int32_t rank) {
  struct Prize {
    int32_t lastRank;
    int32_t crowns;
  };
  // The entries must stay in ascending order of lastRank, as the first one that reaches the rank
  // wins: rank 2 pays 15, rank 7 pays 5, and rank 51 falls through to 1.
  constexpr std::array<Prize, 5> Prizes = {{{1, 25}, {2, 15}, {3, 10}, {10, 5}, {50, 2}}};
  for (const Prize& prize : Prizes) {
    if (rank <= prize.lastRank) return prize.crowns;
  }
  return 1;
}

}  // namespace peel
