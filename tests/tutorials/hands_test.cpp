/*
 * Checks the pointing hand of the tutorials and the entrance of an info popup's parts. The first
 * test samples a HandLoop's poses directly, without a scene. The others run on the Hands fixture:
 * two boot the game and drive the shared HandGestureController, and two build their nodes in a
 * bare scene and let time pass.
 */
#include "core/kit/containers.h"
#include "support/allocations.h"
#include "support/game_test.h"
#include "tutorials/hands/hand_gesture_controller.h"
#include "tutorials/hands/hand_loop.h"
#include "tutorials/hands/icon_hand_ui.h"
#include "tutorials/hands/tutorial_info_show_sequence.h"

namespace peel {
namespace {

TEST(HandLoops, ADragPressesBeforeItTravelsAndArrivesBeforeItLifts) {
  const HandLoop drag = HandLoop::Drag(0.5f);
  // At 0.8 s the hand is at full scale but has not moved; at 1.7 s it has arrived and is still
  // opaque; by 2.2 s it has faded out.
  EXPECT_FLOAT_EQ(drag.PoseAt(0.8f).scale, 1);
  EXPECT_FLOAT_EQ(drag.PoseAt(0.8f).travel, 0);
  EXPECT_FLOAT_EQ(drag.PoseAt(1.7f).travel, 1);
  EXPECT_FLOAT_EQ(drag.PoseAt(1.7f).alpha, 1);
  EXPECT_FLOAT_EQ(drag.PoseAt(2.2f).alpha, 0);
}

using Hands = GameTest;

TEST_F(Hands, OnlyTheHintButtonsHandIgnoresTheSwitchAndHidingUndoesAMirror) {
  Boot();
  HandGestureController& hand = *HandGestureController::Instance();
  hand.arePageGesturesEnabled = false;
  hand.AnimatePlaceSticker();
  hand.AnimateTapSticker();
  // With page gestures off, both sticker calls must leave no sequence behind, while the hint
  // button's call below still starts one.
  EXPECT_FALSE(hand.GetSequence());
  hand.AnimateTapButtonHint();
  EXPECT_TRUE(hand.GetSequence());

  hand.GetNode().SetScale({-1, 1});
  hand.HideIconHand();
  EXPECT_EQ(hand.GetNode().Scale(), Vec2(1));
}

TEST_F(Hands, AskingAgainForTheHintButtonsTapStartsTheSameLoopOver) {
  Boot();
  HandGestureController& hand = *HandGestureController::Instance();
  hand.AnimateTapButtonHint();
  RunSeconds(12);  // Until the level has settled, its first download round included.
  // Counting starts only once the level is quiet, as its loading would allocate too. Zero over the
  // next 20 s means that asking again reuses the loop instead of building a new one.
  const AllocationCounter allocations;
  // As the idle hints ask, every 10 s.
  for (int ask = 0; ask < 2; ++ask) {
    hand.AnimateTapButtonHint();
    EXPECT_TRUE(hand.GetSequence().IsPlaying());
    RunSeconds(10);
  }
  EXPECT_EQ(allocations.Count(), 0);

  hand.HideIconHand();
  EXPECT_FALSE(hand.GetSequence());
  hand.AnimateTapButtonHint();
  EXPECT_TRUE(hand.GetSequence().IsPlaying());
}

TEST_F(Hands, AnOnboardingHandKeepsUpWithItsTarget) {
  Node& target = ui::ScreenCanvas("screen", 0).Build(scene).AddChild("target");
  IconHandUI& hand = IconHandUI::Create(scene, 10);
  hand.SetTarget(target);
  hand.AnimateTap();
  RunSeconds(3);
  // The target moves after the animation has begun, so a hand that read the position only at the
  // start would stay behind.
  target.SetWorldPosition({100, 200});
  RunFrames(2);
  EXPECT_LT(Distance(hand.Position(), {100, 200}), 0.01f);
}

TEST_F(Hands, AnInfoPopupsPartsAppearInTurnAtTheirOwnScales) {
  std::vector<Ref<Node>> parts;
  for (const float scale : {1.0f, 2.0f, 0.5f}) {
    parts.emplace_back(scene.AddChild("part"))->SetScale(scale);
  }
  const Sequence sequence = scene.Add<TutorialInfoShowSequence>(parts).PlaySequence();
  // The scales differ so that a sequence growing every part to 1 would fail. At 0.4 s the second
  // part has begun to grow and the third is still at zero; by 0.9 s, well past the 0.45 s
  // duration, both have their own scales back.
  EXPECT_NEAR(sequence.Duration(), 0.45, 0.001);
  RunSeconds(0.4);
  EXPECT_GT(parts[1]->Scale().x, 0);
  EXPECT_EQ(parts[2]->Scale().x, 0);
  RunSeconds(0.5);
  EXPECT_EQ(parts[1]->Scale().x, 2);
  EXPECT_EQ(parts[2]->Scale().x, 0.5f);
}

}  // namespace
}  // namespace peel
