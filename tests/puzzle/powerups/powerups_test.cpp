/*
 * Plays hints, the compass and bookmarks through their buttons, and checks what each costs, what
 * it points at and how it gives the input back. The tests rest on the fixture's stock of three per
 * power-up, and on waits placed around the camera moves and the compass's 15 seconds. A second
 * fixture repeats hint and compass on a level with nested books, where the target may lie inside a
 * closed book.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "level_ui/input/instruction_tap_sticker_ui.h"
#include "platform/audio_ads.h"
#include "puzzle/powerups/powerup_test.h"
#include "tutorials/hands/hand_gesture_controller.h"

namespace peel {
namespace {

using enum PowerupType;
using Powerups = PowerupTest;

TEST_F(Powerups, AHintLightsTheFirstCardsSlotUntilThatStickerIsPlaced) {
  Use(Hint);
  RunSeconds(1.1);
  EXPECT_TRUE(Slot(0).IsHintHighlighted());
  // Compared with the clamped position, because the camera cannot centre a slot that lies too near
  // the edge of the page.
  EXPECT_LT(
      Distance(View().Position(), View().GetClampedPosition(Slot(0).GetNode().WorldPosition())),
      0.01f);
  Place(1);
  EXPECT_TRUE(Game().Hint().IsActive());
  Place(0);
  EXPECT_FALSE(Game().Hint().IsActive());
  EXPECT_FALSE(Slot(0).IsHintHighlighted());
}

TEST_F(Powerups, WithNoOpenCardAHintIsFreeAndTheCompassHasNoTarget) {
  // Marks the cards as filled without placing anything, which leaves the power-ups no sticker to
  // choose.
  for (const auto& card : Game().Tray().StickerUIs()) card->SetIsFilled();
  Use(Hint);
  Use(Compass);
  EXPECT_EQ(UserData::Powerup(Hint), Stock);
  EXPECT_EQ(UserData::PowerupHintUsed(), 0);
  EXPECT_TRUE(Game().Compass().IsActive());
  EXPECT_FALSE(Dial().TargetSticker());
}

TEST_F(Powerups, TheCompassMovesOnAndItsEndDoesNotSpoilADrop) {
  Use(Compass);
  Place(0);
  EXPECT_EQ(Dial().TargetSticker(), Ref(Slot(1)));

  LookAt(1);
  Hold(1, SlotPoint(1));
  RunSeconds(15);
  // The drop below proves something only if the compass really ended while the sticker was held.
  ASSERT_FALSE(Dial().IsVisible());
  Release();
  EXPECT_TRUE(Slot(1).IsFilled());
}

TEST_F(Powerups, AnAudioAdPaysForACompassWhoseTimeFollowsIt) {
  SetStock(Compass, 0);
  Game().Compass().TryPowerupOnAdsListened(Compass, {});
  RunSeconds(3);
  ASSERT_TRUE(Game().Compass().IsActive());
  AudioAds::Get().Pause();
  RunSeconds(4);
  // With the ad paused for four seconds, a timer of its own would have moved away from the ad's
  // remaining time.
  EXPECT_NEAR(Game().Compass().PowerupCompassTimer(), AudioAds::Get().TimeRemaining(), 0.1);
  // The ad pays, so an empty stock must not drop to -1.
  EXPECT_EQ(UserData::Powerup(Compass), 0);
}

TEST(CompassCountdown, RoundsUpBeforeSplitting) {
  // 59.5 is first rounded up to 60 and then split into 01:00; splitting first would give 00:60.
  for (const auto& [seconds, text] :
       {std::pair{75.0f, "01:15"}, {59.5f, "01:00"}, {9.2f, "00:10"}, {0.4f, "00:01"}}) {
    EXPECT_EQ(CompassController::CountdownText(seconds), text);
  }
}

TEST_F(Powerups, OnlyAnUnmarkedSlotEndsBookmarkModeAndCosts) {
  LookAt(0);
  for (int attempt = 0; attempt < 2; ++attempt) {
    Use(Bookmark);
    EXPECT_FALSE(ButtonOf(Hint).Get<Button>().Interactable());
    Tap(SlotPoint(0));
    // The first tap marks the slot, costs one and ends the mode. The second hits the slot already
    // marked, so the stock stays at 2 and the mode stays on.
    EXPECT_EQ(UserData::Powerup(Bookmark), Stock - 1);
  }
  EXPECT_TRUE(Slot(0).IsBookmarked());
  EXPECT_FALSE(Game().IsStickerUIInputEnabled());

  // Starting the compass ends the bookmark mode left over from the second attempt, and the cards,
  // the hint button and the instruction return to normal.
  Game().Compass().PowerupCompass(false, false);
  EXPECT_TRUE(Game().IsStickerUIInputEnabled());
  EXPECT_TRUE(ButtonOf(Hint).Get<Button>().Interactable());
  EXPECT_FALSE(InstructionTapStickerUI::Instance()->IsVisible());
}

TEST_F(Powerups, BookmarkModeDoesNotStartWithNothingLeftToMark) {
  SaveAllBut(LevelMode::Normal, 1, {0, 1});
  Open(LevelMode::Normal, 1);
  // Of the two open slots, 1 is now bookmarked and 0 is about to be lit by the hint, so nothing
  // remains to be marked.
  Game().Bookmark().BookmarkSticker(1, false);
  Use(Hint);
  Use(Bookmark);
  EXPECT_TRUE(Slot(0).IsHintHighlighted());
  EXPECT_FALSE(Game().Bookmark().IsActive());
  EXPECT_TRUE(Game().IsStickerUIInputEnabled());
}

TEST_F(Powerups, AFrozenButtonNeverSpendsWhatIsNotThere) {
  // The button stops following the stock, so it still accepts a tap after the stock has dropped to
  // 0.
  Hud().PausePowerUpUpdateUI();
  SetStock(Hint, 0);
  Use(Hint);
  EXPECT_EQ(UserData::Powerup(Hint), 0);
}

TEST_F(Powerups, IdlingBringsTheHandAndThePulseAndAStickerSendsThemAway) {
  const HandGestureController& hand = *HandGestureController::Instance();
  Place(0);
  Press(SlotPoint(0));
  // Longer than the 7.5 seconds that bring the hand below, so a held finger must count as
  // activity.
  RunSeconds(8);
  Release();
  EXPECT_FALSE(hand.GetSequence());

  RunSeconds(7.5);
  EXPECT_TRUE(hand.GetSequence());
  EXPECT_GT(ButtonOf(Hint).Scale().x, 1.1f);
  Place(1);
  RunSeconds(0.5);
  EXPECT_FALSE(hand.GetSequence());
  EXPECT_EQ(ButtonOf(Hint).Scale(), Vec2(1));
}

/// The haunted hill has two nested books. One sticker of the second is left, and the first is open.
class PowerupsInNestedBooks : public PowerupTest {
 protected:
  static constexpr int HauntedHill = 16;

  PowerupsInNestedBooks() {
    // Past the bookmark's lesson, which would close the open book to show itself.
    UserData::SetPowerupBookmarkUsed(1);
    // Completes every level before the haunted hill, in order, before it is opened.
    for (int done = 1; done < HauntedHill; ++done) Level::Complete(LevelMode::Normal, done, 1, 0);
    RunSeconds(15);
    Open(LevelMode::Normal, HauntedHill);
    const auto& books = Game().Page().NestedBookList();
    // The indices are copied out as plain numbers because `books` refers to the page of this first
    // opening, and the level is opened again below.
    const int otherTrigger = books.at(0)->StickerTrigger()->StickerIndex();
    trigger = books.at(1)->StickerTrigger()->StickerIndex();
    inside = books.at(1)->stickerSets.back().stickerSlot->StickerIndex();
    // Everything but one sticker is saved as placed, both triggers included, so hint and compass
    // have a single possible target.
    SaveAllBut(LevelMode::Normal, HauntedHill, {inside});
    Open(LevelMode::Normal, HauntedHill);
    Game().Nested().OpenNestedBook(otherTrigger);
    RunSeconds(0.5);
  }

  int trigger, inside;
};

TEST_F(PowerupsInNestedBooks, AHintClosesOneBookAndOpensTheOtherWithTheInputOffMeanwhile) {
  Use(Hint);
  RunSeconds(0.7);
  Tap(SlotPoint(trigger));
  // The first book has closed and the second is not open yet; the tap on its trigger has to be
  // ignored during this gap.
  EXPECT_FALSE(Game().Nested().IsOpen());
  RunSeconds(0.8);
  EXPECT_EQ(Game().CurrentNestedBook(), Slot(inside).BookParent());
  EXPECT_TRUE(Slot(inside).IsHintHighlighted());
  EXPECT_TRUE(Game().IsTouchStickerInputEnabled());
  EXPECT_FALSE(View().IsInputEnabled());
  // Needs the touch input back, while the camera's input may still be off.
  Place(inside);
}

TEST_F(PowerupsInNestedBooks, TheCompassPointsAtTheTriggerOnlyWhileItsBookIsClosed) {
  // An open book is drawn on a layer of its own, which the dial must share to stay in sight.
  const auto dialLayer = [] {
    return Dial().GetNode().FindInChildren<Canvas>()->GetSortingLayer();
  };
  Use(Compass);
  RunFrames();
  EXPECT_EQ(Dial().TargetSticker(), Ref(Slot(trigger)));
  // The first book is still open here, so the dial uses its layer although the target lies on the
  // main page.
  EXPECT_EQ(dialLayer(), SortingLayer::NestedBook);
  Game().Nested().OpenNestedBook(trigger);
  RunFrames();
  EXPECT_EQ(Dial().TargetSticker(), Ref(Slot(inside)));
  EXPECT_EQ(dialLayer(), SortingLayer::NestedBook);
  Game().CloseNestedBook();
  // The dial is read after some frames have run, which gives it time to follow the change of book.
  RunFrames();
  EXPECT_EQ(Dial().TargetSticker(), Ref(Slot(trigger)));
  EXPECT_EQ(dialLayer(), SortingLayer::Default);
}

}  // namespace
}  // namespace peel
