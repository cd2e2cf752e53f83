/*
 * Drives the developer panel through its named controls and checks what they change in the
 * player's data, the remote variables and the scene. A case boots the game, as a rule with a
 * configuration that turns developer tools on, then types into fields, flips switches or raises a
 * button's click. The results are read from UserData, RemoteVars, the download controller or the
 * scene's nodes, not from the panel alone. Several commands are followed by a run until the screen
 * is uncovered, because what comes next needs the scene to have settled.
 */
#include <gmock/gmock.h>

#include "ads/idle/idle_interstitial_ad_controller.h"
#include "core/kit/kit.h"
#include "core/levels/level.h"
#include "core/player/user_data.h"
#include "core/save/remote_vars.h"
#include "core/widgets/progress_bar_ui.h"
#include "devtools/cheat_or_debug_popup_ui_controller.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text.h"
#include "menus/books/book_ui.h"
#include "menus/linear/linear_ftue_books_controller.h"
#include "puzzle/downloads/download_controller.h"
#include "shell/application/app_remote_vars.h"
#include "store/live_ops/balancy_manager.h"
#include "support/game_test.h"

namespace peel {
namespace {

using App = AppRemoteVars;

// Both live-ops flags start at 0, so a 1 read from either of them later shows that a switch forced
// it.
constexpr std::string_view DeveloperTools = R"({"app": {"developerTools": true},
    "liveOps": {"gameConfiguration": {"premiumEnabled": 0, "noAdsBanner": 0}}})";

class CheatOrDebugPopupTest : public GameTest {
 protected:
  // The instance is dereferenced unchecked, so the game must have been started with DeveloperTools
  // first; after a plain Boot there is no panel.
  static CheatOrDebugPopupUIController& Panel() {
    return *CheatOrDebugPopupUIController::Instance();
  }
  // The control is looked up by name under the panel's node at each call, so no reference is
  // carried over a reload.
  template <class T>
  static T& Control(std::string_view name) {
    return ui::PartOf(Panel().GetNode(), name).Get<T>();
  }
  // Raises the click directly instead of tapping the screen, so the button works here even while
  // the panel is not shown.
  static void Press(std::string_view button) { Control<Button>(button).onClick.Raise(); }
  static void Type(std::string_view field, std::string_view text) {
    Control<TextField>(field).SetText(text);
  }
};

TEST_F(CheatOrDebugPopupTest, OnlyAConfigurationWithDeveloperToolsHoldsThePanel) {
  Boot();
  EXPECT_FALSE(CheatOrDebugPopupUIController::Instance());
  // The search takes in inactive nodes, so a button that was merely hidden would fail this too.
  EXPECT_EQ(World::Get().Find<CheatOrDebugButton>(Search::IncludeInactive), nullptr);
  const int64_t keys = UserData::Keys();
  RunSeconds(5);
  EXPECT_EQ(UserData::Keys(), keys);

  // The counterpart in the same test: with the tools on, a search that skips inactive nodes finds
  // the button.
  Boot(DeveloperTools);
  ASSERT_TRUE(CheatOrDebugPopupUIController::Instance());
  EXPECT_NE(World::Get().Find<CheatOrDebugButton>(), nullptr);
}

TEST_F(CheatOrDebugPopupTest, TheSwitchesForceTheirVariablesOnceLiveOpsIsUpAndThePanelStays) {
  // Launch, unlike Boot in the other cases, leaves the game at a point where live ops is not up
  // yet; the next assertion guards that, since the early switch would prove nothing otherwise.
  Launch(DeveloperTools);
  ASSERT_FALSE(BalancyManager::Instance()->HasInitialized());
  Control<Toggle>("togglePremium").SetOn(true);
  EXPECT_TRUE(Panel().premiumEnabled);
  EXPECT_EQ(RemoteVars::Get<int>(App::RemoteVarsPremiumEnabled), 0) << "only the switch moves";

  RunUntilUncovered();
  ASSERT_TRUE(BalancyManager::Instance()->HasInitialized());
  EXPECT_TRUE(Panel().IsInitialized());
  EXPECT_TRUE(Panel().GetNode().IsActiveInHierarchy()) << "the panel is still there";
  Panel().Show();
  EXPECT_TRUE(Panel().IsShowing());

  Control<Toggle>("toggleNoAdsBanner").SetOn(true);
  EXPECT_EQ(RemoteVars::Get<int>(App::RemoteVarsNoAdsBanner), 1);
  // This switch has been on since before live ops was up, when it moved no variable. Turning it
  // off and on again gives a change that can reach the variable.
  Control<Toggle>("togglePremium").SetOn(false);
  Control<Toggle>("togglePremium").SetOn(true);
  EXPECT_EQ(RemoteVars::Get<int>(App::RemoteVarsPremiumEnabled), 1);
  RunUntilUncovered();
  EXPECT_EQ(RemoteVars::Get<int>(App::RemoteVarsNoAdsBanner), 1) << "a reload keeps it";
}

TEST_F(CheatOrDebugPopupTest, AForceSetTakesWholeNumbersAndFallsBackForTheRest) {
  Boot(DeveloperTools);
  // 90 is a starting value that no row types, so a row that expects 90 proves that the variable
  // was left alone.
  RemoteVars::ForceSet(App::RemoteVarsIdleInterstitialTimer, 90);
  struct Case {
    std::string_view button, field, typed, remoteVar;
    int64_t expected;
  };
  // The rows share one running game and their order matters: the idle time goes from 90 to 30 in
  // one row, and the later row with a number too large expects that 30 to remain.
  for (const Case& each : {
           Case{"buttonForceSetHalloween", "inputFieldFreeHint", "", App::RemoteVarsFreeHint, 2},
           Case{"buttonForceSetHalloween", "inputFieldFreeCompass", "7", App::RemoteVarsFreeCompass,
                7},
           Case{"buttonForceSetHalloween", "inputFieldHalloweenStart", "soon",
                App::RemoteVarsTleHalloweenStart, 0},
           Case{"buttonForceSetAutumn", "inputFieldNoAdsBundleDuration", "",
                App::RemoteVarsNoAdsBundleDuration, 48},
           // The idle time has no fallback: what is not a number leaves it alone.
           Case{"buttonForceSetOlympics", "inputFieldIdleInterstitialTimer", "3.5",
                App::RemoteVarsIdleInterstitialTimer, 90},
           Case{"buttonForceSetOlympics", "inputFieldIdleInterstitialTimer", "30",
                App::RemoteVarsIdleInterstitialTimer, 30},
           // Beyond an int, which the game reads these as: it would throw at every read.
           Case{"buttonForceSetHalloween", "inputFieldFreeHint", "9999999999",
                App::RemoteVarsFreeHint, 2},
           Case{"buttonForceSetOlympics", "inputFieldIdleInterstitialTimer", "9999999999",
                App::RemoteVarsIdleInterstitialTimer, 30},
           // An event's window is in unix seconds, which outgrow an int in 2038.
           Case{"buttonForceSetHalloween", "inputFieldHalloweenStart", "4102444800",
                App::RemoteVarsTleHalloweenStart, 4102444800},
       }) {
    Type(each.field, each.typed);
    Press(each.button);
    // Read as 64 bits because 4102444800 is above 2147483647, the largest 32-bit int.
    EXPECT_EQ(RemoteVars::Get<int64_t>(each.remoteVar), each.expected)
        << each.field << " " << each.typed;
    // Waits out the cover that a command may bring up, so that the next row types into a settled
    // panel.
    RunUntilUncovered();
  }
}

TEST_F(CheatOrDebugPopupTest, TheGrantsAndTheIdleSwitchAct) {
  Boot(DeveloperTools);
  // The grants are checked as differences from the starting balance, so the test does not depend
  // on what a new player owns.
  const int64_t keys = UserData::Keys();
  const int hints = UserData::Powerup(PowerupType::Hint);
  Press("buttonAddKeys");
  Press("buttonAddHints");
  EXPECT_EQ(UserData::Keys(), keys + 100);
  EXPECT_EQ(UserData::Powerup(PowerupType::Hint), hints + 100);

  Node& bar = IdleInterstitialAdController::Instance()->ProgressBar()->GetNode();
  // The bar has to start hidden, or turning the switch on would show nothing.
  EXPECT_FALSE(bar.IsActiveInHierarchy());
  Control<Toggle>("toggleIdleInterstitial").SetOn(true);
  EXPECT_TRUE(bar.IsActiveInHierarchy());
  Control<Toggle>("toggleIdleInterstitial").SetOn(false);
  EXPECT_FALSE(bar.IsActiveInHierarchy());
}

TEST_F(CheatOrDebugPopupTest, TheConsoleKeepsTheLastLinesAndMarksErrors) {
  Boot(DeveloperTools);
  // With room for three lines, the error's message and its trace take two and the warning takes
  // the third, so "first" is not in the console.
  Panel().qsize = 3;
  LogInfo("first");
  LogWarning("second");
  // Handing the error in directly lets the test choose the trace that comes with it.
  Panel().HandleLog("third", "at the third", LogLevel::Error);
  const std::string console = Control<Text>("textDebugConsole").GetText();
  // MatchesRegex must match the whole text, so a leftover line before or after these would fail.
  // The colour tag wraps the error's message but not its trace.
  EXPECT_THAT(console, testing::MatchesRegex("[0-9]{2}:[0-9]{2} \\[Warning\\] : second\n"
                                             "<color=red>[0-9:]{5} \\[Error\\] : third</color>\n"
                                             "at the third"));
}

TEST_F(CheatOrDebugPopupTest, DeletingAnEventBookDownloadsItAgainFromTheMenu) {
  Boot(DeveloperTools);
  Dropdown& books = Control<Dropdown>("dropdownTLEBundleName");
  ASSERT_FALSE(books.Options().empty()) << "the list is filled before the command needs it";
  // The index is worked out from the option's place in the list, so the test survives a change in
  // the order of the books.
  const auto winter = std::ranges::find(books.Options(), "Winter");
  ASSERT_NE(winter, books.Options().end());
  books.SetValue(static_cast<int>(winter - books.Options().begin()));
  DownloadController& downloads = *DownloadController::Instance();
  downloads.InitiateDownloadCustomLevel(LevelMode::Custom, 2, /*autoRetry=*/false);
  RunSeconds(5);
  // Without a cached book to begin with, the check after the deletion would pass for nothing.
  ASSERT_TRUE(downloads.HasBeenCached(LevelMode::Custom, 2));

  Press("buttonDeleteCachedBundle");
  RunFrames();
  // This has to be checked before the menu is up, because the menu downloads the book again.
  EXPECT_FALSE(downloads.HasBeenCached(LevelMode::Custom, 2));
  EXPECT_EQ(RunUntilUncovered(), "Menu");
  RunSeconds(5);
  EXPECT_TRUE(downloads.HasBeenCached(LevelMode::Custom, 2));
}

TEST_F(CheatOrDebugPopupTest, CompletingTheLinearBooksFillsTheFirstOnesAndClearsTheRest) {
  Boot(DeveloperTools);
  LoadingController::Instance()->SceneTransition(World::Get().ActiveScene().Name(), "Menu");
  RunUntilUncovered();
  const auto cards = LinearFtueBooksController::Instance()->BookUILinears();
  ASSERT_GT(cards.size(), 3u);
  // Complete means a score above zero and as many placed stickers as the book's metadata counts; a
  // score alone is not enough.
  const auto isComplete = [](const BookUI& card) {
    return Level::GetScore(card.GetLevelMode(), card.LevelNumber()) > 0 &&
           std::ssize(
               UserData::LoadLevel(card.GetLevelMode(), card.LevelNumber()).placedStickers) ==
               card.Metadata().stickerCount;
  };
  // A book begun with one sticker, placed just after the two that get completed below, so that
  // clearing the rest has something to remove.
  LevelInfo started;
  started.placedStickers = {0};
  UserData::SaveLevel(cards[2]->GetLevelMode(), cards[2]->LevelNumber(), started);

  // Zero, a negative number and a word are all refused: no loading starts and the first book stays
  // incomplete.
  for (const std::string_view typed : {"0", "-3", "two"}) {
    Type("inputFieldCompleteLinearBooks", typed);
    Press("buttonCompleteLinearBooks");
    EXPECT_FALSE(LoadingController::Instance()->IsLoading()) << typed;
    EXPECT_FALSE(isComplete(*cards[0])) << typed;
  }

  Type("inputFieldCompleteLinearBooks", "2");
  Press("buttonCompleteLinearBooks");
  // The data is checked before the transition runs, so the command must have written it at once.
  EXPECT_TRUE(isComplete(*cards[0]));
  EXPECT_TRUE(isComplete(*cards[1]));
  EXPECT_FALSE(UserData::HasLevelInfo(cards[2]->GetLevelMode(), cards[2]->LevelNumber()));
  RunUntilUncovered();

  // A number beyond the count of books completes them all instead of failing.
  Type("inputFieldCompleteLinearBooks", "100000");
  Press("buttonCompleteLinearBooks");
  // The cards are fetched anew, because a transition has run since the first list was taken.
  const auto again = LinearFtueBooksController::Instance()->BookUILinears();
  for (const Ref<BookUI>& card : again) EXPECT_TRUE(isComplete(*card)) << card->LevelNumber();
  RunUntilUncovered();
}

}  // namespace
}  // namespace peel
