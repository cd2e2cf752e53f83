/*
 * Plays the lessons inside levels as a player would: a test boots the game, opens a level, places
 * stickers or taps buttons, and lets time pass. It then checks what the running lesson blocks,
 * what it gives, and which flags it leaves in the saved preferences. The Lessons fixture holds the
 * shared steps, and the parameterized fixtures HintGift and HintLesson build on it. The state read
 * is that of the game's global instances, so a test has to boot before it asks.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "core/save/secure_prefs.h"
#include "economy/popup/reward_popup_controller.h"
#include "engine/ui/controls/button.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/powerups/powerup_ui.h"
#include "shell/tib_controller.h"
#include "support/popup_test.h"
#include "tutorials/getting_stuck_popup_controller.h"
#include "tutorials/page/tutorial_book_ui_controller.h"
#include "tutorials/tutorial_bookmark_controller.h"
#include "tutorials/tutorial_hint_controller.h"

namespace peel {
namespace {

using enum PowerupType;

// The helpers follow the instances without checking them, so they work only while a level and its
// interface exist.
class Lessons : public PopupTest {
 protected:
  static InGameUIController& Hud() { return *InGameUIController::Instance(); }
  static bool IsRunning() { return Game().Tutorial().isTutorialRunning; }
  static bool IsGiftShowing() { return RewardPopupController::Instance()->IsShowing(); }
  void TapButton(PowerupType type) { Tap(ScreenRectOf(Hud().PowerUp(type)->GetNode()).Center()); }

  /// A player who has placed a first sticker, and so learnt the first lesson.
  void BootPastTheFirstBook(std::string_view config = "{}") { Boot(config); }
  // The name is that of the lesson's node in the active scene, which has to exist because the
  // result of the search is used unchecked.
  static bool IsDimmed(std::string_view lesson) {
    Node& scene = World::Get().ActiveScene();
    return IsShown(*scene.FindChild(std::string(lesson) + "/overlayCanvasGroup/imageOverlay"));
  }
  // The button must have a point that can be tapped. The second afterwards lets the popup go
  // before the test reads the level's state.
  void Collect() {
    Tap(TapPointOf(RewardPopupController::Instance()->ButtonCollect()->GetNode()).value());
    RunSeconds(1);
  }
  void OpenNormal(int number) {
    Open(LevelMode::Normal, number);
    RunSeconds(1);
  }
};

TEST_F(Lessons, TheFirstBookLetsOnlyThePointedCardBePlayedUntilItSticks) {
  // Has to come before the boot, as the fixture otherwise starts with a player who is past this
  // lesson.
  hasLearntTheFirstBook = false;
  Boot();
  RunSeconds(1);
  ASSERT_TRUE(IsRunning());
  EXPECT_FALSE(View().IsInputEnabled());
  EXPECT_TRUE(Hud().PowerUpHint()->IsForceDisabled());
  // The glide to the slot ends within the page's limits, so the first touch does not jerk it.
  EXPECT_EQ(View().Position(), View().GetClampedPosition(View().Position()));
  const std::vector<int> tray = TrayStickers();
  // The second card is not the one pointed at, so pressing and moving it must not lift a piece.
  Press(CardPoint(tray[1]));
  Move(SlotPoint(tray[1]));
  EXPECT_FALSE(Game().Drag().Piece());
  Release();

  Place(tray[0]);
  EXPECT_FALSE(IsRunning());
  EXPECT_TRUE(View().IsInputEnabled());
  EXPECT_FALSE(Hud().PowerUpHint()->IsForceDisabled());
  EXPECT_TRUE(TutorialBookUIController::IsTutorialCompleted());
  EXPECT_EQ(SecurePrefs::GetInt(TutorialBookUIController::PrefsTutorialBookCompletedAt), 1);
  // The card refused earlier can now be placed, which shows that the lesson's limits are really
  // gone.
  Place(tray[1]);
}

TEST_F(Lessons, AResumedFirstBookCountsAsLearnt) {
  hasLearntTheFirstBook = false;
  Launch();
  // The progress is written after the launch but before the level is uncovered, so the book comes
  // up as one already begun.
  SaveAllBut(LevelMode::Normal, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  RunUntilUncovered();
  RunSeconds(1);
  EXPECT_TRUE(TutorialBookUIController::IsTutorialCompleted());
  EXPECT_FALSE(IsRunning());
  EXPECT_TRUE(View().IsInputEnabled());
}

// Pairs the configured amount with the gift expected from it: 4 gives 4, while 0 and -3 both fall
// back to 2.
struct GiftCase {
  int remote;
  int gift;
};

class HintGift : public Lessons, public testing::WithParamInterface<GiftCase> {};

TEST_P(HintGift, IsTheRemoteAmountOrTwoAndComesWithTheLessonDone) {
  const auto [remote, gift] = GetParam();
  BootPastTheFirstBook(
      fmt::format(R"({{"liveOps": {{"gameConfiguration": {{"freeHint": {}}}}}}})", remote));
  OpenNormal(2);
  ASSERT_TRUE(IsGiftShowing());
  EXPECT_THAT(TextsIn("RewardPopup"), testing::Contains(fmt::format("You received {} HINT", gift)));
  // Nothing has been collected yet: the hints are credited, and the lesson counts as done, as soon
  // as the popup shows.
  EXPECT_EQ(UserData::Powerup(Hint), gift);
  EXPECT_TRUE(TutorialHintController::IsTutorialCompleted());
}

INSTANTIATE_TEST_SUITE_P(Amounts, HintGift,
                         testing::Values(GiftCase{4, 4}, GiftCase{0, 2}, GiftCase{-3, 2}));

TEST_F(Lessons, AfterTheGiftOnlyThePowerupButtonWorksAndUsingItEndsTheLesson) {
  BootPastTheFirstBook();
  OpenNormal(3);
  ASSERT_TRUE(IsGiftShowing());
  Collect();
  EXPECT_TRUE(IsRunning());
  EXPECT_FALSE(View().IsInputEnabled());
  EXPECT_FALSE(Game().IsStickerUIInputEnabled());
  EXPECT_FALSE(CanTap("buttonHome"));
  EXPECT_FALSE(CanTap("buttonHint"));

  TapButton(Compass);
  // One tap on the compass both uses it and ends the lesson, so page input must be back at once.
  EXPECT_TRUE(Game().Compass().IsActive());
  EXPECT_FALSE(IsRunning());
  EXPECT_TRUE(View().IsInputEnabled());
  // On the linear road a panel explains the compass for as long as it points.
  EXPECT_TRUE(IsShown(Widget("boardCompassInfo")));
  // The panel must still be there 10 s after that first check and be gone at 17 s.
  RunSeconds(10);
  EXPECT_TRUE(IsShown(Widget("boardCompassInfo")));
  RunSeconds(7);
  EXPECT_FALSE(IsShown(Widget("boardCompassInfo")));
  Place(TrayStickers()[0]);
}

// The name becomes part of the test's name, so it must be unique and hold only letters, digits and
// underscores. The before function prepares the player.
struct HintLessonCase {
  const char* name;
  const LevelMode* mode;
  int number;
  std::function<void()> before;
  bool shows;
};

class HintLesson : public Lessons, public testing::WithParamInterface<HintLessonCase> {};

TEST_P(HintLesson, WaitsForItsOwnLevelAndAPlayerWhoHasNotUsedTheHint) {
  BootPastTheFirstBook();
  // Runs after the boot, when there is a player to change, and before the level opens, when the
  // lesson decides whether to show.
  GetParam().before();
  Open(*GetParam().mode, GetParam().number);
  RunSeconds(1);
  EXPECT_EQ(IsGiftShowing(), GetParam().shows);
}

// Only the first case shows the gift. The next two have the wrong number or mode, and the last two
// have the right level but a player who has used the hint or has been offered help when stuck.
INSTANTIATE_TEST_SUITE_P(
    Cases, HintLesson,
    testing::Values(HintLessonCase{"normal_2", &LevelMode::Normal, 2, [] {}, true},
                    HintLessonCase{"normal_4", &LevelMode::Normal, 4, [] {}, false},
                    HintLessonCase{"premium_2", &LevelMode::Premium, 2, [] {}, false},
                    HintLessonCase{"used", &LevelMode::Normal, 2,
                                   [] { UserData::SetPowerupHintUsed(1); }, false},
                    HintLessonCase{
                        "was_stuck", &LevelMode::Normal, 2,
                        [] { SecurePrefs::SetBool("PrefsHasShownGettingStuckPopup", true); },
                        false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lessons, AStuckNewPlayerIsOfferedHintsOnceAndADoubleTapPaysOnce) {
  Boot();
  for (int placed = 0; placed < GettingStuckPopupController::MinimumPlacedStickers; ++placed) {
    Place(TrayStickers()[0]);
  }
  // Adding the negative of the current amount empties the stock whatever it was: with 3 hints it
  // adds -3.
  UserData::AddPowerup(Hint, -UserData::Powerup(Hint));
  UserData::AddPowerup(Compass, -UserData::Powerup(Compass));
  // The offer must be absent after 9 s and present after 11 s, so the wait lies between the two.
  RunSeconds(9);
  EXPECT_FALSE(CanTap("buttonGet"));
  RunSeconds(2);
  ASSERT_TRUE(CanTap("buttonGet"));

  // Taken while the popup is still open, since the button may have no point to tap once it starts
  // to close.
  const Vec2 take = TapPointOf(Widget("buttonGet")).value();
  Tap(take);
  // A second click in the same frame, from an input that the closing popup's button does not stop.
  Widget("buttonGet").Get<Button>().onClick.Raise();
  Tap(take);
  RunSeconds(2);
  // Three clicks reached the button, yet only one gift of 2 may be paid.
  EXPECT_EQ(UserData::Powerup(Hint), 2);
  EXPECT_TRUE(GettingStuckPopupController::HasReceivedHint());
  EXPECT_TRUE(TutorialHintController::IsTutorialCompleted());
  RunSeconds(15);
  EXPECT_FALSE(CanTap("buttonGet"));
}

TEST_F(Lessons, ABuiltStickerHoldsTheLevelUntilItIsTappedOpen) {
  Boot();
  OpenNormal(10);
  RunSeconds(1);
  ASSERT_TRUE(IsRunning());
  EXPECT_TRUE(Game().IsGamePaused());
  EXPECT_TRUE(IsDimmed("TutorialBuildStickerUIController"));

  // The lesson itself names the slot to tap, so the test does not depend on the level's layout.
  Tap(SlotPoint(Game().Tutorial().GetFirstBuildStickerIndex()));
  RunSeconds(1);
  EXPECT_TRUE(Game().Nested().IsOpen());
  EXPECT_TRUE(SecurePrefs::GetBool("TutorialBuildSticker"));
  EXPECT_FALSE(IsRunning());
  EXPECT_FALSE(Game().IsGamePaused());
  EXPECT_FALSE(IsDimmed("TutorialBuildStickerUIController"));
}

TEST_F(Lessons, TheFirstPlacedDoorToANestedBookIsPointedAtUntilItIsOpened) {
  Boot();
  OpenNormal(7);
  int door = -1;
  // Places stickers until one turns out to hold a nested book, and keeps its index for the tap
  // below. It relies on this level having such a sticker.
  while (door < 0) {
    const int sticker = TrayStickers()[0];
    Place(sticker);
    if (Game().Page().Set(sticker).nestedBook) door = sticker;
  }
  RunSeconds(2.5);
  ASSERT_TRUE(IsRunning());
  EXPECT_TRUE(Hud().PowerUpHint()->IsForceDisabled());
  EXPECT_TRUE(IsDimmed("TutorialNestedBookUIController"));

  Tap(SlotPoint(door));
  RunSeconds(1);
  EXPECT_TRUE(Game().Nested().IsOpen());
  EXPECT_TRUE(SecurePrefs::GetBool("TutorialNestedBook"));
  EXPECT_FALSE(IsRunning());
  EXPECT_FALSE(Hud().PowerUpHint()->IsForceDisabled());
}

TEST_F(Lessons, TheBookmarksLessonEndsOnlyWithARealMarkAndGivesItsGiftOnce) {
  Boot(R"({"liveOps": {"gameConfiguration": {"bookmarkEnabled": 1}}})");
  OpenNormal(4);
  EXPECT_FALSE(IsGiftShowing());
  // Whether each save that holds the gift also says that it was given.
  std::vector<bool> savedGiftIsMarked;
  // Looks at each save just before it is made. A save with the gift but without its mark would let
  // a player who quit at that moment receive the gift again.
  TibController::Instance()->onBeforeSaveProgress.Connect(&Game(), [&] {
    if (UserData::Powerup(Bookmark) > 0) {
      savedGiftIsMarked.push_back(TutorialBookmarkController::HasCollectedBookmark());
    }
  });
  for (int placed = 0; placed < 3; ++placed) Place(TrayStickers()[0]);
  RunSeconds(1);
  ASSERT_TRUE(IsGiftShowing());
  EXPECT_TRUE(TutorialBookmarkController::HasCollectedBookmark());
  // Reading the front of an empty list is undefined, so the test has to stop here if no such save
  // was seen.
  ASSERT_FALSE(savedGiftIsMarked.empty());
  EXPECT_TRUE(savedGiftIsMarked.front());
  EXPECT_FALSE(TutorialBookmarkController::IsTutorialCompleted());
  EXPECT_EQ(UserData::Powerup(Bookmark), 2);
  Collect();

  TapButton(Bookmark);
  RunSeconds(1.5);
  EXPECT_TRUE(IsRunning());
  // Pressing the button only starts the marking; the lesson must not count as learnt until a slot
  // is marked.
  EXPECT_FALSE(TutorialBookmarkController::IsTutorialCompleted());
  // Looks for a slot that is still empty, is no door to a nested book and lies in the main book.
  // The result is used without a check, so the level must have one.
  const auto empty = std::ranges::find_if(Game().Page().Slots(), [](const Ref<StickerSlot>& slot) {
    return !slot->IsFilled() && !Game().Page().Set(slot->StickerIndex()).nestedBook &&
           slot->BookParent() == Game().MainBook();
  });
  Tap(SlotPoint((*empty)->StickerIndex()));
  EXPECT_TRUE((*empty)->IsBookmarked());
  EXPECT_TRUE(TutorialBookmarkController::IsTutorialCompleted());
  // Completion is saved with the mark, but the lesson keeps running until the next sticker is
  // placed.
  EXPECT_TRUE(IsRunning());

  Place(TrayStickers()[0]);
  EXPECT_FALSE(IsRunning());
  EXPECT_TRUE(View().IsInputEnabled());
  EXPECT_TRUE(Game().IsStickerUIInputEnabled());
}

}  // namespace
}  // namespace peel
