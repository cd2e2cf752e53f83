#include "platform/local/server/score_board.h"

#include <map>
#include <set>

#include <gtest/gtest.h>

namespace peel {
namespace {

/// The two words of a name written as "MoodAnimal".
std::pair<std::string, std::string> WordsOf(const std::string& name) {
  const size_t second = name.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ", 1);
  return {name.substr(0, second), second == std::string::npos ? "" : name.substr(second)};
}

// The rivals look like many different players: on every board, from its top down, no two of them
// share a name or either word of one.
TEST(ScoreBoard, NoTwoRivalsOnABoardShareAWordOfTheirNames) {
  std::map<std::string, std::string> names;
  for (const ServerUser& rival : Rivals()) names[rival.userId] = rival.displayName;
  ASSERT_EQ(names.size(), 120u);

  std::vector<BoardRules> boards = BadgeTournaments("GB");
  boards.push_back(*FindBoard(HallOfFameId, "GB"));
  boards.push_back(*FindBoard("TOURNAMENT_WEEKLY_Sunny_Kitchen", "GB"));
  for (const BoardRules& board : boards) {
    SCOPED_TRACE(board.id);
    std::set<std::string> moods, animals;
    for (const BoardRow& row : RankBoard(board, WindowAt(1'700'000'000).start, std::nullopt)) {
      const auto [mood, animal] = WordsOf(names.at(row.ownerId));
      EXPECT_FALSE(mood.empty() || animal.empty()) << names.at(row.ownerId);
      EXPECT_TRUE(moods.insert(mood).second) << "rank " << row.rank << ": " << mood << animal;
      EXPECT_TRUE(animals.insert(animal).second) << "rank " << row.rank << ": " << mood << animal;
    }
  }
}

}  // namespace
}  // namespace peel
