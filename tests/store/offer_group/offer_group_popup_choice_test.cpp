/*
 * Checks which popup kind is chosen for the current offer group, without booting the game. Two
 * helpers make a ladder and a collection that differ in their UI data, with the popup flag on or
 * off, and a table combines them with the loaded state and the no-ads time left.
 */
#include "store/offer_group/offer_group_popup_choice.h"

#include <gtest/gtest.h>

namespace peel {
namespace {

GameOfferGroup Ladder(bool popup) {
  GameOfferGroup group;
  group.id = "ladder";
  group.uiData = ProgressiveOfferUI{.displayOfferPopUp = popup};
  return group;
}

GameOfferGroup Collection(bool popup) {
  GameOfferGroup group;
  group.id = "collection";
  group.uiData = CollectionEventUI{.displayPopUp = popup};
  return group;
}

TEST(OfferGroupPopupChoiceTest, OnlyAGroupWhosePopupWillShowIsChosen) {
  const GameOfferGroup ladder = Ladder(true);
  const GameOfferGroup ladderOff = Ladder(false);
  const GameOfferGroup collection = Collection(true);
  const GameOfferGroup collectionOff = Collection(false);
  // Has neither kind of UI data, so there is no popup flag to read and the answer must be None.
  const GameOfferGroup plain;
  using Kind = OfferGroupPopupKind;
  struct Case {
    const GameOfferGroup* group;
    bool loaded;
    uint64_t noAdsLeft;
    Kind expected;
  };
  const Case cases[] = {
      {&ladder, true, 0, Kind::ProgressiveOffer},
      {&ladder, false, 0, Kind::None},    // its pictures are still loading
      {&ladder, true, 3600, Kind::None},  // the start-of-game no-ads hours hide ladders
      {&ladderOff, true, 0, Kind::None},  // the popup flag is off
      {&collection, true, 0, Kind::CollectionEvent},
      {&collection, true, 3600, Kind::CollectionEvent},
      {&collectionOff, true, 0, Kind::None},
      {&plain, true, 0, Kind::None},
      {nullptr, true, 0, Kind::None},
  };
  for (const Case& c : cases) {
    std::optional<OfferGroupInfo> current;
    // The null row leaves the optional empty instead of wrapping a null pointer, so the chooser is
    // tested with no current group.
    if (c.group) current = OfferGroupInfo{.group = c.group, .runId = 1};
    EXPECT_EQ(ChooseOfferGroupPopup(current, c.loaded, c.noAdsLeft), c.expected)
        << (c.group ? c.group->id : "none") << " loaded " << c.loaded << " no-ads " << c.noAdsLeft;
  }
  // Passes the empty optional directly, so this case holds even if the table loses its null row.
  EXPECT_EQ(ChooseOfferGroupPopup(std::nullopt, true, 0), Kind::None);
}

}  // namespace
}  // namespace peel
