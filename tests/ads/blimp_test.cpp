/*
 * Tests the blimp that flies over a level and pays a hint for a watched video, from its settings
 * and timers to its flight, taps and placement on screen. The level tests steer the one
 * BlimpController instance by running time, pausing it and tapping it, then read its state, its
 * counters and its nodes. State and visibility are checked apart, because the blimp is already
 * OffStage while it is still flying away. The BlimpPoints tests at the end check the position
 * arithmetic alone, without a level.
 */
#include <fmt/core.h>

#include "ads/blimp/blimp_controller.h"
#include "ads/blimp/blimp_points.h"
#include "ads/blimp/blimp_settings.h"
#include "economy/popup/reward_popup_controller.h"
#include "economy/reward_so.h"
#include "engine/base/json_reader.h"
#include "engine/base/random.h"
#include "engine/base/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "engine/ui/inspection.h"
#include "level_ui/hud/hud_view.h"
#include "level_ui/in_game_ui_controller.h"
#include "platform/local/device/local_alerts.h"
#include "puzzle/board/background.h"
#include "puzzle/board/book.h"
#include "puzzle/board/sticker_slot.h"
#include "puzzle/level/level_page.h"
#include "puzzle/play/nested_books.h"
#include "support/allocations.h"
#include "support/level_test.h"

namespace peel {
namespace {

class Blimp : public LevelTest {
 protected:
  void OpenWithBlimp(const LevelMode& mode, int number) {
    LearnThePowerups();
    Open(mode, number);
  }
  static BlimpController& Airship() { return *BlimpController::Instance(); }
  static Node& Body() { return *Airship().View().blimp; }
  static Vec2 ScreenPoint() {
    return VectorUtils::ToScreenPoint(Airship().View().icon->GetNode().WorldPosition());
  }
  /// Runs until it has come on and stopped at its first target.
  void RunUntilItHasArrived() {
    if (!Airship().IsVisible()) RunSeconds(180.5f);
    ASSERT_TRUE(Airship().IsVisible());
    for (int second = 0; Airship().IsMoving() && second < 20; ++second) RunSeconds(1);
    ASSERT_FALSE(Airship().IsMoving());
  }
};

TEST_F(Blimp, CarriesOneHintAndRefusesASpeedOrTimeOfNothing) {
  Launch();
  const BlimpSettings settings = BlimpSettings::Load();
  EXPECT_EQ(settings.startAtLevel, 2);
  EXPECT_EQ(settings.durationOffStage, 180);
  const auto* hint = dynamic_cast<const RewardPowerUpSO*>(settings.reward.get());
  ASSERT_TRUE(hint);
  EXPECT_EQ(hint->Type(), PowerupType::Hint);
  EXPECT_EQ(hint->Amount(), 1);

  const JsonReader good = JsonReader::LoadContent("ads/blimp.json");
  // Each field is patched by itself into otherwise valid settings, for example {"speedOffScreen":
  // 0}, so a DataError can only come from that field. The message must name the field, so that a
  // bad file can be corrected from the error alone.
  for (const char* field :
       {"speedOffScreen", "speedInScreen", "durationOffStage", "durationInStage"}) {
    for (const char* bad : {"0", "-1"}) {
      const JsonReader patch =
          JsonReader::Parse(std::string("{\"") + field + "\": " + bad + "}", "patch");
      try {
        BlimpSettings::Read(good.Patched(patch));
        ADD_FAILURE() << field << " " << bad << " was taken";
      } catch (const DataError& error) {
        EXPECT_NE(std::string(error.what()).find(field), std::string::npos) << error.what();
      }
    }
  }
}

TEST_F(Blimp, StaysAwayBeforeItsFirstNormalLevel) {
  Boot();
  OpenWithBlimp(LevelMode::Normal, 1);
  EXPECT_FALSE(Airship().IsEnabled());
  // Longer than the 180 s wait, so a blimp that was merely late would have shown itself by now.
  RunSeconds(200);
  EXPECT_EQ(Airship().State(), BlimpState::OffStage);
  EXPECT_FALSE(Airship().IsVisible());
}

TEST_F(Blimp, EntersAfterItsUnpausedTimeIdlesAndLeaves) {
  Boot();
  OpenWithBlimp(LevelMode::Normal, 2);
  ASSERT_TRUE(Airship().IsEnabled());
  RunSeconds(100);
  Airship().Pause();
  EXPECT_FALSE(Airship().IsClickable());
  RunSeconds(100);
  EXPECT_EQ(Airship().State(), BlimpState::OffStage) << "time paused counted";
  Airship().Unpause();
  // Only unpaused time counts: 100 + 75 = 175 s is still short of 180, and the next 6 s pass it.
  // Had the paused 100 s counted, the blimp would have been on long before.
  RunSeconds(75);
  EXPECT_FALSE(Airship().IsVisible());
  RunSeconds(6);
  ASSERT_TRUE(Airship().IsVisible());
  EXPECT_EQ(Airship().State(), BlimpState::InStage);
  EXPECT_TRUE(Airship().IsClickable());
  const float wait = Airship().DurationIdleCount();
  EXPECT_GT(wait, 0);
  EXPECT_LE(wait, 4);

  // Whole waits of 3 or 4 s between flights: 25 s on stage hold a few moves, and at most eight.
  RunSeconds(25);
  // With waits of at least 3 s, 25 s have room for 25 / 3, so eight whole waits at most. The lower
  // bound is loose because the flights between the waits take time too.
  EXPECT_GE(Airship().IdleMoves(), 2);
  EXPECT_LE(Airship().IdleMoves(), 8);
  // Counts from here over the next 21 s, which take in the change of state, the flight off and the
  // hiding.
  const AllocationCounter leaving;
  RunSeconds(6);
  EXPECT_EQ(Airship().State(), BlimpState::OffStage);
  // It flies off, which the wait does not count.
  RunSeconds(15);
  EXPECT_FALSE(Airship().IsVisible());
  EXPECT_FALSE(Body().IsActive()) << "it shrinks away and hides";
  EXPECT_EQ(leaving.Count(), 0) << "its exit is played without tweens";

  // Once it has been on, coming on again allocates nothing either.
  const AllocationCounter returning;
  // Runs for whatever is left of the wait plus 2 s, so the test does not depend on how long the
  // flight off took.
  RunSeconds(Airship().DurationOffStageCount() + 2);
  EXPECT_TRUE(Airship().IsVisible());
  EXPECT_TRUE(Body().IsActive());
  EXPECT_EQ(returning.Count(), 0);
  // The counter is refilled as the blimp comes on, not as it leaves.
  EXPECT_GT(Airship().DurationOffStageCount(), 150) << "the wait starts over";
}

TEST_F(Blimp, WaitsWhileAnAudioAdHoldsItAndAfterARestart) {
  Boot();
  // A hard level has the blimp at number 1, whereas a normal level 1 has none.
  OpenWithBlimp(LevelMode::Hard, 1);
  ASSERT_TRUE(Airship().IsEnabled());
  Airship().SetIsPreventShowingBlimp(true);
  RunSeconds(200);
  EXPECT_FALSE(Airship().IsVisible());
  Airship().SetIsPreventShowingBlimp(false);
  // Holds a whole 180 s wait, so the result is the same whether or not the time spent held back
  // was counted.
  RunSeconds(185);
  ASSERT_TRUE(Airship().IsVisible());
  Airship().Restart();
  EXPECT_FALSE(Airship().IsVisible());
  // A restart hides the blimp at once and begins a full wait, so 170 s are too few to bring it
  // back.
  RunSeconds(170);
  EXPECT_FALSE(Airship().IsVisible());
}

TEST_F(Blimp, ATapPaysOneHintOnlyForAVideoWatchedToItsEnd) {
  Boot();
  OpenWithBlimp(LevelMode::Normal, 2);
  RunSeconds(181);
  services->SetMode("ads", "fail");
  ASSERT_TRUE(Airship().IsVisible());
  const int hints = UserData::Powerup(PowerupType::Hint);
  auto& alerts = dynamic_cast<LocalAlerts&>(Alerts::Get());
  // The 8 s leave room for the video and for what follows it, so the result can be checked as soon
  // as this returns.
  const auto tap = [this] {
    Airship().Blimp_OnClick();
    RunSeconds(8);
  };

  tap();
  ASSERT_TRUE(alerts.Current());
  EXPECT_EQ(alerts.Current()->title, "Oops");
  EXPECT_EQ(alerts.Current()->message, "No ads available, please try again later.");
  alerts.Choose(0);
  // Held on stage while a video loads; a held blimp still takes a tap.
  Airship().Pause();
  // The checks at the top of each round judge the tap made before it: the first round judges the
  // failed ad, the second the skipped one. The tap in "ok" mode is judged after the loop. The mode
  // in a message is therefore the one about to be set.
  for (const char* mode : {"skip", "ok"}) {
    EXPECT_EQ(UserData::Powerup(PowerupType::Hint), hints) << mode;
    EXPECT_FALSE(RewardPopupController::Instance()->IsShowing()) << mode;
    EXPECT_TRUE(Airship().IsVisible()) << mode << ": it stays";
    services->SetMode("ads", mode);
    // Far longer than its usual stay, which a paused blimp outlasts because its time on stage
    // stands still.
    RunSeconds(90);
    tap();
  }
  ASSERT_TRUE(RewardPopupController::Instance()->IsShowing());
  EXPECT_FALSE(Airship().IsVisible()) << "a paid tap sends it away at once";
  // Still the full 180 although seconds have passed since the payment, because the blimp is paused
  // and its countdown does not run.
  EXPECT_FLOAT_EQ(Airship().DurationOffStageCount(), 180);
  RewardPopupController::Instance()->Hide();
  RunSeconds(3);
  EXPECT_EQ(UserData::Powerup(PowerupType::Hint), hints + 1);
  Airship().Unpause();
  RunSeconds(170);
  EXPECT_FALSE(Airship().IsVisible());
  EXPECT_EQ(UserData::Powerup(PowerupType::Hint), hints + 1);
}

TEST_F(Blimp, ComesOnFromTheRightToTheTopOfTheScreenAndLeavesBesideThePage) {
  Boot();
  OpenWithBlimp(LevelMode::Normal, 2);
  // Only a tenth of a second past the wait, so that it is caught at its starting point before it
  // flies into view.
  RunSeconds(180.1f);
  ASSERT_TRUE(Airship().IsVisible());
  EXPECT_TRUE(Body().IsActiveInHierarchy());
  EXPECT_TRUE(Airship().IsMoving());
  const Vec2 screen = Screen::Get().Size();
  EXPECT_GT(ScreenPoint().x, screen.x) << "it starts off the screen, to the right";

  RunUntilItHasArrived();
  for (int move = 0; move < 4; ++move) {
    const Vec2 point = ScreenPoint();
    EXPECT_GT(point.x, 0);
    EXPECT_LT(point.x, screen.x);
    // Screen y grows upwards here, so the top third lies above two thirds of the height.
    EXPECT_GT(point.y, screen.y * 2 / 3) << "the top third, move " << move;
    EXPECT_LT(point.y, screen.y);
    // Whichever way it faces, the reward and its amount read the right way round.
    for (const Node* part :
         {&Airship().View().rewardIcon->GetNode(), &Airship().View().textAmount->GetNode()}) {
      // The blimp turns round by mirroring, so these parts must be mirrored back; a negative world
      // scale would show the text reversed.
      EXPECT_GT(part->WorldScale().x, 0) << part->Name() << ", move " << move;
    }
    // Waiting for a new move and then for its end makes the next round look at a blimp at rest on
    // a new target.
    const int moves = Airship().IdleMoves();
    while (Airship().IdleMoves() == moves || Airship().IsMoving()) RunSeconds(0.5f);
  }

  RunSeconds(30);
  EXPECT_EQ(Airship().State(), BlimpState::OffStage);
  while (Airship().IsMoving()) RunSeconds(0.5f);
  // Measured between the end of the flight and the moment it hides, while its position is still
  // the one it flew to.
  const Rect page = Game().MainBook()->FirstBackground().GetSpriteRenderer().Bounds();
  const float x = Body().WorldPosition().x;
  EXPECT_TRUE(x < page.min.x || x > page.max.x) << "it waits beside the page, at " << x;
  RunSeconds(0.5f);
  EXPECT_FALSE(Airship().IsVisible());
  EXPECT_FALSE(Body().IsActiveInHierarchy());
}

TEST_F(Blimp, KeepsClearOfTheTopBarAndTheButtonsBesideItAlsoOnANewScreen) {
  // Compares the drawn blimp with the top buttons and with each button on the right, in screen
  // points. The right-hand buttons are taken one by one, so the blimp may lie in a gap between
  // them. A cover with no visible rectangle cannot fail the check.
  const auto expectClear = [](std::string_view when) {
    const Rect drawn = Airship().View().icon->Bounds();
    const Rect blimp{VectorUtils::ToScreenPoint(drawn.min), VectorUtils::ToScreenPoint(drawn.max)};
    const HudUpperBars& bars = InGameUIController::Instance()->Bars().general;
    std::vector<Ref<Node>> covers{bars.rectTopButtons};
    for (int i = 0; i < bars.rectRightButtons->ChildCount(); ++i) {
      covers.emplace_back(bars.rectRightButtons->Child(i));
    }
    for (const Ref<Node>& cover : covers) {
      const std::optional<Rect> shown = VisibleRectOf(*cover);
      EXPECT_FALSE(shown && shown->Overlaps(blimp)) << cover->Name() << ", " << when;
    }
  };
  Boot();
  OpenWithBlimp(LevelMode::Normal, 2);
  RunUntilItHasArrived();
  for (int move = 0; move < 6; ++move) {
    expectClear(fmt::format("move {}", move));
    const int moves = Airship().IdleMoves();
    while (Airship().IdleMoves() == moves || Airship().IsMoving()) RunSeconds(0.5f);
  }
  const Vec2 upright = Screen::Get().Size();
  Screen::Get().Resize(static_cast<int>(upright.y), static_cast<int>(upright.x));
  // Gives the blimp time to react to the new size; without it the loop below could find it at rest
  // and end at once.
  RunSeconds(0.5f);
  while (Airship().IsMoving()) RunSeconds(0.5f);
  expectClear("on a screen held the other way");
  // The screen is reached through a global accessor, so its size is put back for whatever runs
  // next.
  Screen::Get().Resize(static_cast<int>(upright.x), static_cast<int>(upright.y));
}

TEST_F(Blimp, ATouchOnItPlaysTheVideoAndTheEndOfTheLevelTakesItAway) {
  Boot();
  // Leaves only sticker 0 to place, so that the single Place(0) below wins the level.
  SaveAllBut(LevelMode::Normal, 2, {0});
  OpenWithBlimp(LevelMode::Normal, 2);
  RunUntilItHasArrived();
  const int hints = UserData::Powerup(PowerupType::Hint);
  // Goes through a touch at its place on the screen, not through Blimp_OnClick, so it also checks
  // that the touch reaches the blimp.
  Tap(ScreenPoint());
  RunSeconds(8);
  ASSERT_TRUE(RewardPopupController::Instance()->IsShowing());
  RewardPopupController::Instance()->Hide();
  RunSeconds(3);
  EXPECT_EQ(UserData::Powerup(PowerupType::Hint), hints + 1);
  EXPECT_FALSE(Body().IsActiveInHierarchy());

  RunSeconds(181);
  ASSERT_TRUE(Airship().IsVisible());
  Place(0);
  ASSERT_TRUE(Game().IsFinished());
  RunSeconds(0.5f);
  EXPECT_FALSE(Body().IsActiveInHierarchy()) << "the win sends it away";
  EXPECT_FALSE(Airship().IsClickable());
}

TEST_F(Blimp, TakesNoTapWhileANestedBookIsOpen) {
  Boot();
  // The harbour, whose page holds a nested book.
  OpenWithBlimp(LevelMode::Normal, 7);
  RunUntilItHasArrived();
  ASSERT_TRUE(Airship().IsClickable());
  // The book is opened by the index of the sticker that triggers it, not by its place in the list.
  Game().Nested().OpenNestedBook(
      Game().Page().NestedBookList().at(0)->StickerTrigger()->StickerIndex());
  RunSeconds(0.5f);
  ASSERT_TRUE(Game().Nested().IsOpen());
  EXPECT_FALSE(Airship().IsClickable());
  Game().CloseNestedBook();
  RunSeconds(0.5f);
  EXPECT_TRUE(Airship().IsClickable());
}

TEST(BlimpPoints, TargetsStayInTheTopThirdAndOnASmallScreen) {
  // The fixed seed repeats the same draws on each run, so a failure can be reproduced.
  Random random(7);
  struct Case {
    Vec2 screen;
    float xMin, xMax, yMin, yMax;
  };
  const Vec2 blimp{60, 40};
  // The limits match a margin of 100 plus the blimp's size of 60 by 40. On 540 by 960, x runs from
  // 160 to 540 - 160 = 380, and y from 640 + 100 = 740 to 960 - 140 = 820. On 960 by 540, y would
  // run from 460 down to 400, so the middle, 430, is used.
  for (const Case& c : {Case{{540, 960}, 160, 380, 740, 820},
                        // Too short for its margins: the middle of the closed range.
                        Case{{960, 540}, 160, 800, 430, 430}}) {
    for (int draw = 0; draw < 200; ++draw) {
      const Vec2 point = BlimpPoints::RandomTarget(c.screen, blimp, 100, random);
      EXPECT_GE(point.x, c.xMin);
      EXPECT_LE(point.x, c.xMax);
      EXPECT_GE(point.y, c.yMin);
      EXPECT_LE(point.y, c.yMax);
    }
  }
  // One and a half widths across and half the height up, rounded down: 811.5 becomes 811 and 480.5
  // becomes 480.
  EXPECT_EQ(BlimpPoints::OffScreen({541, 961}), Vec2(811, 480));
}

TEST(BlimpPoints, APointMovesOnlyAsFarAsTheWholeBlimpNeedsToLieInsideTheArea) {
  const Rect area{{0, 0}, {450, 880}};
  // Half of it is 95 by 60, so its centre may lie at x from 95 to 355 and y from 60 to 820. A
  // point outside moves to the nearest limit on each axis separately.
  const Vec2 blimp{190, 120};
  EXPECT_EQ(BlimpPoints::Inside({200, 500}, blimp, area), Vec2(200, 500));
  EXPECT_EQ(BlimpPoints::Inside({436, 857}, blimp, area), Vec2(355, 820));
  EXPECT_EQ(BlimpPoints::Inside({20, 30}, blimp, area), Vec2(95, 60));
  // Too narrow for it: the middle, across.
  EXPECT_EQ(BlimpPoints::Inside({20, 500}, {600, 120}, area), Vec2(225, 500));
}

TEST(BlimpPoints, FacesLeftTowardsATargetAtOrLeftOfItAndScalesFromOneToTwo) {
  // The target comes first and the blimp's own position second. Equal positions count as left,
  // which is 1, so the result is never 0 and can serve as a scale.
  EXPECT_EQ(BlimpPoints::Facing(10, 10), 1);
  EXPECT_EQ(BlimpPoints::Facing(9, 10), 1);
  EXPECT_EQ(BlimpPoints::Facing(11, 10), -1);
  // 3 lies a quarter of the way from 2 to 6, hence 1.25. Values outside the range are held at 1 or
  // 2, and an empty range gives 1 instead of dividing by zero.
  EXPECT_FLOAT_EQ(BlimpPoints::Rescale(2, 6, 3), 1.25f);
  EXPECT_FLOAT_EQ(BlimpPoints::Rescale(2, 6, -5), 1);
  EXPECT_FLOAT_EQ(BlimpPoints::Rescale(2, 6, 9), 2);
  EXPECT_FLOAT_EQ(BlimpPoints::Rescale(3, 3, 3), 1);
}

}  // namespace
}  // namespace peel
