/*
 * Plays whole levels through the booted game to check what the modes, popups and gifts do
 * together: daily peels, weekly tournaments, step-by-step reveals, a build sticker tutorial and
 * secret gifts. A test usually writes saved data first, opens a level, acts by taps or drops and
 * lets simulated time pass before it looks at widgets and game state. That order matters, since
 * opening is when saved progress is picked up, and the waits are chosen to fall before or after a
 * particular animation, countdown or video. Many tests end with one more drop, which proves that
 * play goes on.
 */
#include "core/kit/element.h"
#include "economy/popup/reward_popup_controller.h"
#include "economy/welcome_gift/welcome_gift_controller.h"
#include "economy/welcome_gift/welcome_gift_ui.h"
#include "engine/ui/text.h"
#include "level_ui/gift/secret_gift_ui_controller.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/popups/hard_level_popup_ui_controller.h"
#include "level_ui/popups/motivation_popup_ui.h"
#include "online/weekly/weekly_revive_popup_ui_controller.h"
#include "support/level_test.h"

namespace peel {
namespace {

class Modes : public LevelTest {
 protected:
  void SetUp() override { Boot(); }

  static Node& Widget(std::string_view name) { return ui::PartOf(Game().GetNode().Root(), name); }
  // Searches below one parent only, for part names that may occur in several popups.
  static Node& Widget(std::string_view parent, std::string_view name) {
    return ui::PartOf(Widget(parent), name);
  }
  static std::string TextOf(std::string_view name) { return Widget(name).Get<Text>().GetText(); }
  void TapWidget(const Node& widget) { Tap(TapPointOf(widget).value()); }
  void PlaceFirstCard() { Place(TrayStickers().at(0)); }

  void OpenWeekly() {
    // The offer is made by the callback handed to Open, so that it belongs to the game being
    // opened and not to the one before it.
    Open(LevelMode::Normal, 1, [] { Game().Weekly().isOffered = true; });
  }
  static int ShownSlots() {
    return static_cast<int>(std::ranges::count_if(
        Game().Page().Slots(), [](const Ref<StickerSlot>& slot) { return !slot->IsHidden(); }));
  }
};

// ---- Daily levels

TEST_F(Modes, OverlappingPeelsAreAllCountedAndOnlyTheLastOneDeals) {
  Open(LevelMode::Daily, 1);
  Game().Cheats().CheatSpawnOne();
  RunSeconds(0.5);
  Game().Cheats().CheatSpawnOne();
  Game().Cheats().CheatSpawnThree();
  RunSeconds(1.7);
  // At 2.2 seconds only the first peel has been counted, and the tray still lacks new cards
  // although sticker 0 is done. The second peel began half a second later, so its count and the
  // deal come within the next half second.
  EXPECT_EQ(Game().PlacedStickersCount(), 1);
  EXPECT_EQ(TrayStickers(), std::vector{2});

  RunSeconds(0.5);
  EXPECT_EQ(Game().PlacedStickersCount(), 2);
  EXPECT_EQ(TrayStickers(), (std::vector{2, 3, 4}));
  EXPECT_FALSE(Game().Page().PieceOn(0));
  // Sticker 4 has just been dealt and its piece can be touched; sticker 5 is not in the tray yet,
  // so its collider stays off.
  EXPECT_TRUE(Game().Page().PieceOn(4)->IsColliderEnabled());
  EXPECT_FALSE(Game().Page().PieceOn(5)->IsColliderEnabled());
}

TEST_F(Modes, TheDeveloperButtonLeavesTenStickersInEitherMechanic) {
  for (const LevelMode* mode : {&LevelMode::Normal, &LevelMode::Daily}) {
    Open(*mode, 2);
    // Some stickers are spawned beforehand, so that the second cheat has to count what is left and
    // cannot rely on an untouched page.
    Game().Cheats().CheatSpawnThree();
    Game().Cheats().CheatSpawnAll();
    RunSeconds(1);
    EXPECT_EQ(Game().MaxPlacedStickersCount() - Game().PlacedStickersCount(), 10);
  }
}

// ---- Weekly tournaments

TEST_F(Modes, AWeeklyWinScoresEveryDropAndThenTheTimeLeft) {
  OpenWeekly();
  const WeeklyGame& game = Game().Weekly().Game();
  while (Game().PlacedStickersCount() + 1 < Game().MaxPlacedStickersCount()) PlaceFirstCard();
  // One sticker is left and the combo stands at its cap, so the last drop is worth 9.
  EXPECT_EQ(TextOf("comboText"), "9x");
  const int before = game.score;

  PlaceFirstCard();
  RunSeconds(3.5);
  // The bonus is five points per rounded second. The timer keeps the time left after the win,
  // which is why it can still be read here although its label has been counted down to zero.
  EXPECT_EQ(game.score, before + 9 + 5 * RoundToInt(game.gameTimer));
  EXPECT_EQ(TextOf("scoreText"), std::to_string(game.score));
  EXPECT_EQ(TextOf("timerText"), "00:00");
}

TEST_F(Modes, AWeeklyGameResumesRunsOutOfTimeAndIsRevivedForAVideo) {
  // Two seconds on the saved clock make the game run out within the five-second wait below.
  UserData::SaveLevel(LevelMode::Normal, 1, {.score = 7, .gameTimer = 2, .orthoSize = 12});
  OpenWeekly();
  EXPECT_EQ(TextOf("scoreText"), "7");
  RunSeconds(5);
  EXPECT_TRUE(Game().HasSimulationCompleted());
  EXPECT_EQ(TextOf("timerText"), "00:00");
  const auto popup = WeeklyRevivePopupUIController::Instance();
  ASSERT_TRUE(popup->IsShowing());
  EXPECT_EQ(Widget("WeeklyRevivePopup", "textTimer").Get<Text>().GetText(), "+ 90s");

  TapWidget(Widget("WeeklyRevivePopup", "buttonRevive"));
  RunSeconds(8);
  EXPECT_FALSE(popup->IsShowing());
  EXPECT_FALSE(Game().HasSimulationCompleted());
  // A revive gives 90 seconds. Even if the clock ran through all 8 seconds of the wait, 82 would
  // be left, so the bound of 80 holds.
  EXPECT_GT(Game().Weekly().Game().gameTimer, 80);
  EXPECT_EQ(Game().Weekly().Game().reviveCount, 1);
  EXPECT_FALSE(Game().IsGamePaused()) << "the popup and the loss both let go";
  PlaceFirstCard();
  // One point more than the saved 7: the first drop after the revive starts a new combo.
  EXPECT_EQ(TextOf("scoreText"), "8");
}

TEST_F(Modes, GivingUpAWeeklyGameThatRanOutOfTimeErasesIt) {
  UserData::SaveLevel(LevelMode::Normal, 1, {.score = 7, .gameTimer = 1, .orthoSize = 12});
  OpenWeekly();
  RunSeconds(5);
  ASSERT_TRUE(WeeklyRevivePopupUIController::Instance()->IsShowing());
  TapWidget(Widget("WeeklyRevivePopup", "buttonClose"));
  // Checked before waiting for the menu, so the save has to be gone by the time the tap is handled
  // and not only after the scene change.
  EXPECT_FALSE(UserData::HasLevelInfo(LevelMode::Normal, 1));
  EXPECT_EQ(RunUntilUncovered(), "Menu");
}

// ---- First-time levels and tutorials

TEST_F(Modes, ARevealLevelShowsItsSlotsStepByStepAndResumesAtItsStep) {
  const auto withSteps = [] { Game().FirstTime().reveals = {{2, {3, 4}}}; };
  LearnThePowerups();
  Open(LevelMode::Normal, 2, withSteps);
  EXPECT_EQ(ShownSlots(), 3);
  for (int sticker = 0; sticker < 3; ++sticker) Place(sticker);
  RunSeconds(1);
  // Cards stay locked while the next slots are being revealed.
  EXPECT_FALSE(Game().IsStickerUIInputEnabled());
  RunSeconds(4);
  // The steps add up: 3 slots at first, then 4 more.
  EXPECT_EQ(ShownSlots(), 7);

  Game().SaveLevel();
  LearnThePowerups();
  Open(LevelMode::Normal, 2, withSteps);
  // The resumed level shows all 7 at once, without playing the first reveal again.
  EXPECT_EQ(ShownSlots(), 7);
  for (int sticker = 3; sticker < 7; ++sticker) Place(sticker);
  RunSeconds(5);
  EXPECT_EQ(ShownSlots(), Game().Page().StickerCount());
  // Sticker 7 was hidden until the last reveal, so placing it shows that the new slots work.
  Place(7);
}

TEST_F(Modes, TheBuildStickerTutorialLeadsToATapOnThatSticker) {
  EXPECT_EQ(Game().Tutorial().GetFirstBuildStickerIndex(), Game().Page().StickerCount() - 1);

  Open(LevelMode::Normal, 10);
  // With sticker touches switched off beforehand, the tap at the end can open the nested book only
  // if the tutorial lets it through.
  Game().DisableTouchStickerInput();
  const int index = Game().Tutorial().BuildStickerTutorial();
  EXPECT_TRUE(Game().Page().Set(index).isBuildSticker);
  RunSeconds(1.5);
  EXPECT_FALSE(View().IsInputEnabled());
  Tap(SlotPoint(index));
  EXPECT_TRUE(Game().Nested().IsOpen());
}

// ---- Popups

TEST_F(Modes, AHardLevelOfTheChainIsAnnouncedAndWaitsMeanwhile) {
  Open(LevelMode::Premium, 3);
  EXPECT_FALSE(HardLevelPopupUIController::Instance()->IsShowing());

  for (const bool isReplay : {false, true}) {
    // Completing the level before opening it turns the second round into a replay, which has no
    // reward to show.
    if (isReplay) Level::Complete(LevelMode::Hard, 5, /*score=*/1, /*time=*/0);
    Open(LevelMode::Hard, 5);
    // The shop over the level has descriptions of its own.
    EXPECT_EQ(Widget("HardLevelPopup", "descriptionText").Get<Text>().GetText(),
              "No Sticker Number");
    EXPECT_EQ(Widget("HardLevelPopup", "rewardBoard").IsActiveInHierarchy(), !isReplay);
    RunSeconds(2);
    EXPECT_FALSE(HardLevelPopupUIController::Instance()->IsShowing());
    // The popup is gone before touches come back, so a drop has to wait another half second.
    EXPECT_FALSE(Game().IsTouchStickerInputEnabled());
    RunSeconds(0.5);
    PlaceFirstCard();
  }
}

TEST_F(Modes, TheMotivationPopupCountsAndAnswersItsButton) {
  MotivationPopupUI& popup = MotivationPopupController::Instance()->Popup();
  int taps = 0;
  popup.onButtonActionClick.Connect(&popup, [&taps] { ++taps; });
  popup.SetRemainingSticker(1);
  EXPECT_EQ(TextOf("textMotivation"), "Only 1 sticker left to\ncomplete the level!");
  popup.Show();
  RunSeconds(0.5);
  TapWidget(Widget("MotivationPopup", "buttonAction"));
  EXPECT_EQ(taps, 1);
  EXPECT_FALSE(popup.IsVisible());
}

TEST_F(Modes, TheWelcomeGiftRunningOutClosesItsPopupForGood) {
  Open(LevelMode::Normal, 1, [] { WelcomeGiftController::SetWaitDuration(2); });
  TapWidget(Widget("buttonWelcomeGift"));
  RunSeconds(0.5);
  EXPECT_TRUE(Game().IsGamePaused());
  // The gift's countdown goes on while the game is paused, which lets it run out behind its own
  // open popup.
  EXPECT_EQ(TextOf("textRemaining"), "00 : 00 : 01");
  RunSeconds(2);
  EXPECT_FALSE(WelcomeGiftUI::Instance()->IsShowing());
  // Works only if closing the popup also ended the pause.
  PlaceFirstCard();

  Open(LevelMode::Normal, 1);
  EXPECT_FALSE(Widget("buttonWelcomeGift").IsActive());
}

// ---- Secret gifts

class SecretGift : public Modes {
 protected:
  /// Opens a book with only its first gift sticker and `others` more left, and places that one.
  void Find(int others) {
    const LevelMetadata& book = *LevelMode::Normal.LoadMetadata(11);
    // Gift numbers in the metadata start at 1, sticker indices at 0.
    const int gift = book.secretGifts.at(0) - 1;
    std::vector<int> missing;
    // The range includes the gift itself, so 12 others leave 13 stickers open, and 12 once the
    // gift is placed. With 0 others the gift completes the page.
    for (int index = gift; index <= gift + others; ++index) missing.push_back(index);
    SaveAllBut(LevelMode::Normal, 11, missing);
    Open(LevelMode::Normal, 11);
    Place(gift);
    RunSeconds(1.5);
  }
  static bool IsBoxShown() { return Widget("secretGiftBox").IsActive(); }
};

TEST_F(SecretGift, ItsBoxOutlastsNineMoreStickers) {
  // Twelve others leave two stickers after the ten drops below, so the box cannot vanish merely
  // because the page is finished.
  Find(12);
  for (int placed = 0; placed < 10; ++placed) {
    EXPECT_TRUE(IsBoxShown());
    PlaceFirstCard();
    RunSeconds(1);
  }
  EXPECT_FALSE(IsBoxShown());
}

TEST_F(SecretGift, TheLastStickerLeavesNoBoxOnTheFinishedPage) {
  Find(0);
  EXPECT_FALSE(IsBoxShown());
}

TEST_F(SecretGift, AVideoPaysOnePowerUpAndPlayGoesOn) {
  const auto stock = [] {
    // The gift may pay either kind, so the test watches their sum.
    return UserData::Powerup(PowerupType::Hint) + UserData::Powerup(PowerupType::Compass);
  };
  Find(3);
  const auto before = stock();
  Tap(VectorUtils::ToScreenPoint(Widget("secretGiftBox").WorldPosition()));
  RunSeconds(0.5);
  TapWidget(Widget("SecretGiftPopup", "buttonClaim"));
  RunSeconds(8);
  EXPECT_EQ(stock(), before + 1);
  // The power-up is already in stock while the reward popup still holds the game paused; hiding
  // the popup releases it.
  EXPECT_TRUE(Game().IsGamePaused());

  RewardPopupController::Instance()->Hide();
  RunSeconds(3);
  EXPECT_FALSE(IsBoxShown());
  PlaceFirstCard();
}

}  // namespace
}  // namespace peel
