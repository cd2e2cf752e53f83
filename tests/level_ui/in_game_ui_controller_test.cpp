/*
 * Checks the level's display from the outside: the spacing of the cards as a plain function, the
 * rest through HudTest on a running level. Those tests start an animation or queue input, run the
 * game for a while and read the widgets back, so the length of each wait is part of what is
 * checked.
 */
#include "core/currency/panel_currency.h"
#include "economy/reward_so.h"
#include "engine/ui/controls/button.h"
#include "hud_test.h"
#include "puzzle/game_controller.h"

namespace peel {
namespace {

TEST(BoardSpacingTest, CardsSpreadOnlyInLandscapeAndWithinLimits) {
  EXPECT_EQ(BoardStickerUISpacing(true, 3000, 384), -15);
  EXPECT_EQ(BoardStickerUISpacing(false, 1400, 384), 0);
  // The spacing is still 0 at 1400 and has grown to 48 at 1600, while 3000 shows the upper limit
  // of 200.
  EXPECT_EQ(BoardStickerUISpacing(false, 1600, 384), 48);
  EXPECT_EQ(BoardStickerUISpacing(false, 3000, 384), 200);
}

TEST_F(HudTest, BarsComeBackToTheirPlacesHoweverOftenTheyWereSentAway) {
  const Vec2 topRest = Widget("rectTopButtons").AnchoredPosition();
  const Vec2 boardRest = Widget("boardUI").AnchoredPosition();

  Hud().HideInGameUIAnimation(0.5f, true);
  RunSeconds(1);
  EXPECT_TRUE(Hud().IsAllInGameUIHiding());
  EXPECT_TRUE(Widget("rectTopButtons").IsActive());
  EXPECT_FALSE(Widget("rectLeftButtons").IsActive());
  EXPECT_FALSE(Widget("boardUI").IsActive());

  Hud().HideInGameUIAnimation(0.5f, false);
  // The bars are called back 0.4 seconds into a half-second hide, so they must find their resting
  // place from wherever the interrupted movement left them.
  RunSeconds(0.4);
  int calls = 0;
  const auto count = Callback<>::Unowned([&calls] { ++calls; });
  // One counter stands in for both callbacks, so it has to reach 2.
  Hud().ShowInGameUIAfterEventLevelComplete(0.75f, count, count);
  RunSeconds(1);
  EXPECT_EQ(calls, 2);
  EXPECT_TRUE(Widget("rectTopButtons").IsActive());
  EXPECT_EQ(Widget("rectTopButtons").AnchoredPosition(), topRest);
  // This way of showing leaves the board away; it returns with ShowInGameUIAnimationAfterHiding
  // below.
  EXPECT_FALSE(Widget("boardUI").IsActive());
  EXPECT_FALSE(Widget("buttonShopFtue").IsActive());

  Hud().ShowInGameUIAnimationAfterHiding(0.5f);
  RunSeconds(1);
  EXPECT_FALSE(Hud().IsAllInGameUIHiding());
  EXPECT_TRUE(Widget("boardUI").IsActive());
  EXPECT_EQ(Widget("boardUI").AnchoredPosition(), boardRest);
}

TEST_F(HudTest, TheResultButtonWorksOnceItHasArrivedAndLeavesAFailedSaveAsItIs) {
  const Button& button = Widget("buttonResult").Get<Button>();
  Hud().HideInGameUIAnimation(0, false);
  Hud().MoveSavedPanel(true, false);
  Hud().ShowResultButton();
  Hud().MoveResultButton(true);
  // The two waits bracket the arrival: locked after 0.7 seconds, open by 0.8.
  RunSeconds(0.7);
  EXPECT_FALSE(button.IsInteractable());
  RunSeconds(0.1);
  EXPECT_TRUE(button.IsInteractable());

  Tap("buttonResult");
  EXPECT_FALSE(button.IsInteractable());
  EXPECT_EQ(TextOf("textSaved"), "Save Failed");
}

TEST_F(HudTest, EachPowerUpOfABundleFliesAndNothingElseDoes) {
  int arrivals = 0;
  const auto count = Callback<>::Unowned([&arrivals] { ++arrivals; });
  const auto money = std::make_shared<RewardMoneySO>();
  const RewardBundleSO bundle({std::make_shared<RewardPowerUpSO>(PowerupType::Hint, 3), money,
                               std::make_shared<RewardPowerUpSO>(PowerupType::Compass, 2)});
  Hud().SpawnReward(&bundle, Vec2(100), HudPowerUps::RewardsOwnAmount, count);
  Hud().SpawnReward(money.get(), Vec2(100), 1, count);
  // The amounts are the bundle's own, 3 and 2, and are noted before any time has run. If either
  // money reward flew as well, there would be more than 2 arrivals.
  EXPECT_EQ(Hud().PanelCurrencyHint()->valueToBeAdded, 3);
  EXPECT_EQ(Hud().PanelCurrencyCompass()->valueToBeAdded, 2);
  RunSeconds(2);
  EXPECT_EQ(arrivals, 2);
}

TEST_F(HudTest, ATouchOnABarShieldsThePageUntilTheFrameAfterItLifts) {
  const GameController& game = *GameController::Instance();
  Input::Get().QueuePress(ScreenPointOf(Widget("keyButton")));
  RunQueuedInput();
  EXPECT_FALSE(game.IsTouchStickerInputEnabled());
  Input::Get().QueueRelease();
  RunQueuedInput();
  // The release has been taken but no frame has followed it, so the lift itself cannot reach the
  // page.
  EXPECT_FALSE(game.IsTouchStickerInputEnabled());
  RunFrames();
  EXPECT_TRUE(game.IsTouchStickerInputEnabled());
}

}  // namespace
}  // namespace peel
