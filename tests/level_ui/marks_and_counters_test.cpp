/*
 * Covers the marks that drops leave on the page and the counters that follow flying currency. The
 * tests share one theme: UserData holds a new amount at once, while the number on screen waits
 * until the flight has landed. Callbacks count the landings.
 */
#include "economy/counters/currency_panels.h"
#include "economy/counters/key_currency_ui_controller.h"
#include "economy/counters/money_currency_ui_controller.h"
#include "engine/render/sprite_renderer.h"
#include "hud_test.h"
#include "level_ui/marks/mark_controller.h"
#include "level_ui/marks/x_mark.h"

namespace peel {
namespace {

/// The crosses on the page. Their pool belongs to the scene that lasts.
std::vector<Ref<XMark>> Crosses() {
  // A cross that has gone back to the pool is not found here, so an empty list means that none is
  // showing.
  return World::Get().FindScene("Main")->FindAllInChildren<XMark>();
}

TEST_F(HudTest, ARightDropShowsItsMoneyWhenTheCoinsHaveLanded) {
  int arrivals = 0;
  const auto count = Callback<>::Unowned([&arrivals] { ++arrivals; });
  UserData::AddMoney(1500);
  MarkController::Instance()->SpawnCorrect(Vec2(0), 0, 1500, count);
  // With 0 as its second argument the call has nothing to wait for and runs the callback before
  // returning; the text stays at "0" because no coins land.
  EXPECT_EQ(arrivals, 1);
  RunSeconds(2);
  EXPECT_EQ(TextOf("textMoney"), "0");

  MarkController::Instance()->SpawnCorrect(Vec2(0), 2, 1500, count);
  EXPECT_EQ(Hud().PanelCurrencyStarV2()->valueToBeAdded, 20);
  EXPECT_EQ(arrivals, 1);
  RunSeconds(2);
  EXPECT_EQ(arrivals, 2);
  EXPECT_EQ(TextOf("textMoney"), "1.5K");
}

TEST_F(HudTest, LeavingTheLevelCompletesTheFlightsAndRemovesTheMarks) {
  int arrivals = 0;
  MarkController::Instance()->SpawnCorrect(Vec2(0), 1, 10,
                                           Callback<>::Unowned([&arrivals] { ++arrivals; }));
  MarkController::Instance()->SpawnIncorrect(Vec2(0));
  ASSERT_EQ(Crosses().size(), 1);
  World::Get().UnloadScene("Game");
  RunFrames(3);
  // Unloading the scene cuts the flight short, yet its callback must still run, and run once.
  EXPECT_EQ(arrivals, 1);
  EXPECT_TRUE(Crosses().empty());
  EXPECT_TRUE(MoneyCurrencyUIController::Instances().empty());
}

TEST_F(HudTest, ACrossThatWasClearedWhileFadingComesBackWhole) {
  MarkController& marks = *MarkController::Instance();
  marks.SpawnIncorrect(Vec2(0));
  // This reference is kept across the clearing: the pool must hand out the same cross again, or
  // the later checks would look at an idle one.
  const SpriteRenderer& cross = *Crosses().at(0)->GetNode().FindInChildren<SpriteRenderer>();
  RunSeconds(3.1);
  ASSERT_LT(cross.GetColor().a, 1);
  marks.UpdateSortingLayer(SortingLayer::NestedBook);
  EXPECT_TRUE(Crosses().empty());

  marks.SpawnIncorrect(Vec2(0));
  // A cross is opaque at 2.9 seconds, fading at 3.1 and gone by 3.4, so full alpha here shows that
  // the earlier fade left no trace.
  RunSeconds(2.9);
  EXPECT_TRUE(cross.IsActiveInHierarchy());
  EXPECT_EQ(cross.GetColor().a, 1);
  EXPECT_EQ(cross.GetSortingLayer(), SortingLayer::NestedBook);
  RunSeconds(0.5);
  EXPECT_TRUE(Crosses().empty());
}

TEST_F(HudTest, HeldBackKeysAreCountedUpAsTheyLand) {
  using Keys = KeyCurrencyUIController;
  const int64_t before = UserData::Keys();
  // This flag is static and would outlast the test, hence the reset on the last line.
  Keys::PauseUpdateUI = true;
  UserData::AddKeys(7);
  RunFrames();
  EXPECT_EQ(TextOf("textKeys"), std::to_string(before));

  // The 7 keys are already stored by AddKeys; this call only flies them, so the text ends at
  // before + 7.
  Keys::AddKeyWithCurrencyEffect(7, Vec2(100));
  RunFrames();
  EXPECT_EQ(TextOf("textKeys"), std::to_string(before));
  RunSeconds(2);
  EXPECT_EQ(TextOf("textKeys"), std::to_string(before + 7));
  Keys::PauseUpdateUI = false;
}

}  // namespace
}  // namespace peel
