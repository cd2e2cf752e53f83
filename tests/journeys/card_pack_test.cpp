/*
 * Wins level one and takes its card pack both ways, left unopened and opened item by item. The
 * cards are in the save as soon as the level is won, so both tests compare later saves with that
 * first list.
 */
#include "journeys/journey.h"

namespace peel {
namespace {

class WinningAPack : public Journey {
 protected:
  void WinLevelOne() {
    Launch();
    Do({"ready", "place all", "await buttonResult", "step 1", "tap buttonResult",
        "await buttonNext", "step 2"});
  }
  // Returns the list as text, so a comparison also notices a changed field or order.
  std::string SavedCards() {
    return JsonReader::Parse(Get("card_collection_info").value(), "record")["collectedCards"]
        .Dump();
  }
};

TEST_F(WinningAPack, ItsCardsAreKeptThoughItIsNeverOpened) {
  WinLevelOne();
  const std::string cards = SavedCards();
  EXPECT_NE(cards, "[]");
  Do("pause");
  Launch();
  Do("ready");
  EXPECT_EQ(SavedCards(), cards);
}

TEST_F(WinningAPack, NextOpensItItemByItemAndCollectingLeadsToTheMenu) {
  WinLevelOne();
  const std::string cards = SavedCards();
  Do({"tap buttonNext", "step 0.6", "press 100 380", "move 260 380", "move 420 380", "release",
      "await rectRewardHighlightPanel", "step 0.5"});
  EXPECT_TRUE(ShowsText("Money"));

  size_t cardsShown = 0;
  while (FindWidget("textRewardRemaining")) {
    // The bool adds 1 for an item that shows a card and 0 for others, such as the money.
    cardsShown += ShowsText("Card");
    Do({"tap rectRewardHighlightPanel", "step 1"});
  }
  EXPECT_EQ(cardsShown, JsonReader::Parse(cards, "cards").Items().size());
  EXPECT_EQ(Do({"step 2", "tap buttonCollect2", "step 1", "ready"})["scene"].Text(), "Menu");
  EXPECT_EQ(SavedCards(), cards);
}

}  // namespace
}  // namespace peel
