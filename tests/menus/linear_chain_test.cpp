/*
 * Checks the chain that puts Normal, Hard and Premium books into one sequence of positions
 * starting at 1. The first tests build small chains from JSON text and read them in both
 * directions, or expect a broken list to be refused. The last one launches the game and derives
 * the player's progress from completed books in its real chain.
 */
#include "menus/linear/linear_chain.h"

#include <gmock/gmock.h>

#include "core/levels/level.h"
#include "menus/linear/linear_ftue_books_controller.h"
#include "support/game_test.h"

namespace peel {
namespace {

using Books = LinearFtueBooksController;

LinearChain ReadChain(const std::string& hard, const std::string& premium) {
  const std::string text =
      R"({"hardLevels": [)" + hard + R"(], "instantiatedPremiumLevels": [)" + premium + "]}";
  // The 5 is the number of Normal books the chain is built on; Premium books come on top of it.
  return LinearChain::Read(JsonReader::Parse(text, "chain.json"), 5);
}

std::string PremiumAt(int position, int level) {
  return R"({"atLevel": )" + std::to_string(position) + R"(, "levelNumber": )" +
         std::to_string(level) + "}";
}

TEST(LinearChainTest, PositionsAndBooksMapToEachOther) {
  // Entries name positions in the finished chain, not book numbers. Position 3 goes to Premium 1,
  // so position 4 holds the third base book, and being listed as hard it becomes Hard 3.
  const LinearChain chain = ReadChain("4", PremiumAt(3, 1) + "," + PremiumAt(6, 9));
  const std::vector<LinearChain::Entry> expected{{&LevelMode::Normal, 1},  {&LevelMode::Normal, 2},
                                                 {&LevelMode::Premium, 1}, {&LevelMode::Hard, 3},
                                                 {&LevelMode::Normal, 4},  {&LevelMode::Premium, 9},
                                                 {&LevelMode::Normal, 5}};
  // Five base books and two Premium ones make seven positions.
  ASSERT_EQ(chain.Length(5), std::ssize(expected));
  for (int64_t position = 1; const LinearChain::Entry& book : expected) {
    EXPECT_EQ(chain.At(position), book) << position;
    EXPECT_EQ(chain.PositionOf(*book.mode, book.level), position++);
  }
  // Normal 3 answers with the position of Hard 3, which took its place. A book outside the chain
  // answers 0, which is no valid position.
  EXPECT_EQ(chain.PositionOf(LevelMode::Normal, 3), 4);
  EXPECT_EQ(chain.PositionOf(LevelMode::Premium, 2), 0);
  EXPECT_EQ(chain.PositionOf(LevelMode::Collection, 4), 0);
}

TEST(LinearChainTest, ABrokenListIsRefusedByField) {
  // In order: a position below 1, one past the end (five books and one Premium make six), a
  // falling list, a hard level on a Premium book's place, a Premium book after all five others,
  // and two Premium books on one place.
  const std::string cases[][3] = {
      {"0", "", "hardLevels[0]"},
      {"7", PremiumAt(3, 1), "hardLevels[0]"},
      {"4, 2", "", "hardLevels[1]"},
      {"2, 3", PremiumAt(3, 1), "hardLevels[1]"},
      {"", PremiumAt(6, 1), "instantiatedPremiumLevels[0].atLevel"},
      {"", PremiumAt(3, 1) + "," + PremiumAt(3, 2), "instantiatedPremiumLevels[1].atLevel"},
  };
  for (const auto& each : cases) {
    // The message must name the offending entry with its index, so "4, 2" points at hardLevels[1],
    // where the order breaks.
    EXPECT_THAT([&each] { ReadChain(each[0], each[1]); },
                testing::ThrowsMessage<DataError>(testing::HasSubstr(each[2])));
  }
}

using LinearProgressTest = GameTest;

TEST_F(LinearProgressTest, CountsCompletedPositionsUpToTheFirstGapWithoutAMenu) {
  Launch();
  const auto complete = [](int64_t position) {
    const LinearChain::Entry book = Books::Chain().At(position);
    Level::Complete(*book.mode, book.level, 1, 0);
  };
  EXPECT_EQ(Books::GetCurrentLinearLevel(), 1);

  // Position 3 is left open, so the completed book at 4 does not count: two are complete and 3 is
  // current.
  for (const int position : {1, 2, 4}) complete(position);
  EXPECT_EQ(Books::TotalCompletedLinearLevels(), 2);
  EXPECT_EQ(Books::GetCurrentLinearLevel(), 3);

  const int64_t length = Books::GetTotalLinearLevels();
  for (int64_t position = 1; position <= length; ++position) complete(position);
  EXPECT_EQ(Books::TotalCompletedLinearLevels(), length);
  // With everything complete the current level stays on the last position and does not move to
  // length + 1.
  EXPECT_EQ(Books::GetCurrentLinearLevel(), length);
}

}  // namespace
}  // namespace peel
