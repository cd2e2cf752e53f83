/*
 * Drives the summer event's book through its sale, its replay and its menu banner. The tests move
 * two things against each other, the event's window in the remote variables and the server clock,
 * then open the menu, tap its nodes and read the result from the save, the popups and the
 * analytics journal. Boards are saved per year, so one book can be full in one year and barely
 * begun in another. Anything written to the save has to be there before the menu opens.
 */
#include <functional>
#include <numeric>

#include "book_cards_fixture.h"
#include "core/kit/containers.h"
#include "core/save/remote_vars.h"
#include "engine/scene/world.h"
#include "events/banners/event_banner_ui.h"
#include "events/event_controller_helper.h"
#include "events/seasonal/event_controller.h"
#include "events/seasonal/game_controller_event.h"
#include "menus/books/book_cards.h"
#include "menus/books/cards/book_ui_tle.h"
#include "menus/books/popups/premium_confirmation_ui_controller.h"
#include "menus/library/library_content.h"
#include "menus/library/replay_ui_controller.h"
#include "menus/main/menu_view.h"
#include "menus/tabs/menu_page.h"
#include "puzzle/downloads/download_controller.h"
#include "shell/loading/loading_controller.h"

namespace peel {
namespace {

constexpr int Summer = 6;
constexpr std::string_view SummerScene = "GameSummer";

class EventTilesTest : public BookCardsTest {
 protected:
  void SetUp() override {
    BootWith(R"("premiumEnabled": 1)");
    // Only whether the level is opened, and how, matters here.
    World::Get().DefineScene(std::string(SummerScene), [](Node&) {});
  }

  static EventController& Event(LevelEventType type) {
    return *EventControllerHelper::Instance()->GetController(type);
  }
  static EventController& RunSummer(DateTime start, DateTime end) {
    EventController& event = Event(LevelEventType::Summer);
    // Both ends of the window are forced before SetupEnabled runs, so that the event is set up
    // from these dates and not from the ones it had before.
    RemoteVars::ForceSet(event.RemoteVarsStart(), start.UnixSeconds());
    RemoteVars::ForceSet(event.RemoteVarsEnd(), end.UnixSeconds());
    event.SetupEnabled();
    return event;
  }
  void SetServerDate(DateTime time) {
    // Shift takes a distance, not a date, so the present server date is subtracted first. Going
    // from 24 June to 15 June shifts by minus nine days, which lets a test move the clock back and
    // forth repeatedly.
    services->GetServerClock().Shift(time - TimedEvent::ServerDate());
  }

  void OpenPremiumPage() {
    // Going home first makes the premium page open afresh even if it was already selected, so its
    // tiles can take up a changed date or save.
    Menu().tabController->SelectPage(Menu().homePageTabIndicator);
    RunFrames();
    Menu().tabController->SelectPage(Menu().premiumPageTabIndicator);
    RunFrames(2);
  }
  static BookUITLE& PageTile(int level) {
    return ui::PartOf(Menu().pagePremiumLevels->GetNode(), fmt::format("book_custom_{}", level))
        .Get<BookUITLE>();
  }

  static void FillSummer(std::string_view year, int count) {
    // Sticker numbers run from 0 without repeats: a count of 3 saves 0, 1 and 2. Saving the same
    // year again replaces its board, while other years keep theirs.
    std::vector<int> stickers(static_cast<size_t>(count));
    std::iota(stickers.begin(), stickers.end(), 0);
    UserData::SaveLevelEvent(LevelMode::Custom, Summer, year, stickers, {}, Vec3(0), 1);
  }
  static int SummerSize() { return LevelMode::Custom.LoadMetadata(Summer)->stickerCount; }
  static bool HasSummerBoard(std::string_view year) {
    return UserData::HasLevelEventInfo(LevelMode::Custom, Summer, year);
  }

  static Node& PurchaseButton() {
    return Part(Popup("PremiumConfirmationPopup"), "purchaseButton");
  }
  static bool IsAsking() { return PremiumConfirmationUIController::Instance()->IsShowing(); }
  /// Whether the change of scene to the summer book has begun.
  static bool IsOpeningSummer() {
    // This holds just while the loading lasts, so callers tap with a short wait of 0.1 seconds and
    // ask at once.
    return LoadingController::Instance()->IsLoading() && Level::SelectedType() == "custom" &&
           Level::GetSelected("custom") == Summer;
  }
};

TEST_F(EventTilesTest, AFirstYearsBookIsSoldOnlyOnceItsWindowHasEndedAndThenForItsPrice) {
  // 15 June lies inside the window of 10 to 23 June, so the tile must be missing; 24 June is the
  // first date tried after it.
  SetServerDate(DateTime::FromDate(2024, 6, 15));
  RunSummer(DateTime::FromDate(2024, 6, 10), DateTime::FromDate(2024, 6, 23));
  OpenMenu();
  OpenPremiumPage();
  EXPECT_FALSE(PageTile(Summer).IsListed());
  EXPECT_FALSE(PageTile(Summer).IsActive());

  SetServerDate(DateTime::FromDate(2024, 6, 24));
  OpenPremiumPage();
  BookUITLE& tile = PageTile(Summer);
  ASSERT_TRUE(tile.IsActive());
  EXPECT_TRUE(tile.IsLocked());
  EXPECT_EQ(tile.OverridedYear(), "2024");
  // The store's price has not been shown yet: the tap asks nothing.
  Tap(tile, 0.1);
  EXPECT_FALSE(IsAsking());
  // The price arrives within this second, and from then on a tap opens the confirmation.
  RunSeconds(1);
  EXPECT_EQ(TextOf(tile, "imageButtonPurchase"), "$2.99");

  Tap(tile);
  ASSERT_TRUE(IsAsking());
  EXPECT_EQ(TextOf(Popup("PremiumConfirmationPopup"), "descriptionText"),
            "Do you want to unlock this level?");
  Tap(PurchaseButton());
  TapOverlay("TestStore", "buttonBuy");
  RunFrames(3);
  EXPECT_TRUE(UserData::IsEventLevelUnlocked(Summer));
  EXPECT_FALSE(tile.IsLocked());
  EXPECT_FALSE(IsAsking());
  const DownloadController& downloads = *DownloadController::Instance();
  // Either answer will do, because the download that the purchase starts may already be over after
  // three frames.
  EXPECT_TRUE(downloads.IsDownloading(LevelMode::Custom, Summer) ||
              downloads.HasBeenCached(LevelMode::Custom, Summer));
}

TEST_F(EventTilesTest, ABoughtBookPlaysItsFirstYearAndReplayEmptiesOnlyThatYear) {
  UserData::UnlockEventLevel(Summer);
  FillSummer("2024", SummerSize());
  // The later year is left unfinished so that the test can tell which board the replay removes.
  FillSummer("2026", 3);
  OpenMenu();
  OpenPremiumPage();
  // Leaves time for the bought book to be fetched, as the banner tests do with the same twenty
  // seconds.
  RunSeconds(20);
  BookUITLE& tile = PageTile(Summer);
  ASSERT_FALSE(tile.IsLocked());
  Tap(tile);
  ASSERT_TRUE(IsShown(Popup("ReplayPopup")));
  Tap(Part(Popup("ReplayPopup"), "buttonReplay"), 0.1);
  EXPECT_FALSE(HasSummerBoard("2024"));
  EXPECT_TRUE(HasSummerBoard("2026"));
  EXPECT_EQ(GameControllerEvent::LevelYear(), "2024");
  EXPECT_TRUE(IsOpeningSummer());
}

TEST_F(EventTilesTest, TheEventBooksWindowShowsOnlyBoughtBooks) {
  UserData::UnlockEventLevel(Summer);
  OpenMenu();
  Node& shelf = ui::ScreenCanvas("Shelf", 50).Build(World::Get().ActiveScene());
  // The tiles are built on a canvas of their own, so the result depends on the location passed
  // here and not on the premium page.
  const std::vector<Ref<BookUITLE>> tiles = AddEventBookTiles(shelf, BookLocation::TlePopup, {});
  RunFrames(2);
  for (const Ref<BookUITLE>& tile : tiles) {
    const bool isBought = tile->LevelNumber() == Summer;
    EXPECT_EQ(tile->IsActive(), isBought) << tile->LevelNumber();
    // The lock is checked for the bought book alone; the others are hidden, and their lock says
    // nothing here.
    if (isBought) EXPECT_FALSE(tile->IsLocked());
  }
}

class EventBannerTest : public EventTilesTest {
 protected:
  void SetUp() override {
    EventTilesTest::SetUp();
    // The base has to boot first, since the event is looked up through a controller and its remote
    // variables are then overwritten.
    RunSummer(DateTime::FromDate(2026, 5, 30), DateTime::FromDate(2026, 6, 12));
  }

  static EventBannerUI& Banner() {
    const auto& list = Menu().eventBannerDataList;
    // The list must hold a Summer entry, as the found element is used directly.
    return *std::ranges::find(list, LevelEventType::Summer, &EventBannerData::levelEventType)
                ->eventBannerUI;
  }
  /// Long enough to fetch the book.
  void OpenMenuWithBanner() {
    OpenMenu(20);
    ASSERT_TRUE(Banner().IsActiveInHierarchy());
    ASSERT_FALSE(Banner().IsShowingDownloadProgress());
  }
};

/// Where a node comes in the order of drawing: its place in its tree, read from the top down.
int DrawIndex(const Node& node) {
  const Node* root = &node;
  while (root->Parent()) root = root->Parent();
  int index = 0;
  // Counts nodes in pre-order and stops at the one sought. With a root, its first child, that
  // child's child and a second child, the indices are 0, 1, 2 and 3. A true result is passed
  // straight up, so nothing after the node is counted. The std::function lets the lambda call
  // itself by name.
  const std::function<bool(const Node&)> walk = [&](const Node& at) {
    if (&at == &node) return true;
    ++index;
    for (const auto& child : at.Children()) {
      if (walk(*child)) return true;
    }
    return false;
  };
  walk(*root);
  return index;
}

TEST_F(EventBannerTest, TheMenuDrawsItsBannerAboveTheLedgeThatBacksItAndKeepsItsDotsApart) {
  OpenMenuWithBanner();
  const Node& backing = ui::PartOf(*Menu().topBackgroundNewOriginal, "withBanner");
  EXPECT_LT(DrawIndex(backing), DrawIndex(Banner().GetNode()));

  // Nine dots and the last milestone's gift, on the short bar of a phone held upright.
  for (int i = 1; i < EventRewards::MilestoneCount - 1; ++i) {
    const Rect dot = ui::PartOf(Banner().GetNode(), fmt::format("checkPoint{}", i)).WorldRect();
    const Rect next =
        ui::PartOf(Banner().GetNode(), fmt::format("checkPoint{}", i + 1)).WorldRect();
    // The gap between neighbours must be at least nine tenths of a dot: dots 20 wide need 18
    // between them. The loop stops one short of the last index because it also reads i + 1.
    EXPECT_GE(next.min.x - dot.max.x, dot.Width() * 0.9f) << i;
  }
}

TEST_F(EventBannerTest, AFullBookOffersPreviewInsteadOfPlay) {
  // The unfinished board comes first and the full one replaces it; the menu is opened again each
  // time so that the banner reads the new board.
  for (const bool isFull : {false, true}) {
    FillSummer("2026", isFull ? SummerSize() : 1);
    OpenMenuWithBanner();
    EXPECT_EQ(Shows(Banner(), "rectButtonPlay"), !isFull);
    EXPECT_EQ(Shows(Banner(), "rectButtonPreview"), isFull);
    EXPECT_EQ(TextOf(Banner(), "progressAmountText"),
              fmt::format("{}/{}", isFull ? SummerSize() : 1, SummerSize()));
  }
}

TEST_F(EventBannerTest, OnlyARotatedEventTellsTheLevelItsYear) {
  OpenMenuWithBanner();
  // The year is static and outlives a menu, so it is set here to let the check after the tap show
  // that the tap left it alone.
  GameControllerEvent::SetLevelYear("");
  Tap(Part(Banner(), "rectButtonPlay"), 0.1);
  EXPECT_EQ(GameControllerEvent::LevelYear(), "");
  EXPECT_TRUE(IsOpeningSummer());

  // Lets the first change of scene run its course before the menu is opened again.
  RunSeconds(5);
  // Enabling the event as offline is the one thing that changes between the two halves, and it
  // makes the tap pass on 2026, the year of the window.
  Event(LevelEventType::Summer).SetEnabled(true, /*isOffline=*/true);
  OpenMenuWithBanner();
  Tap(Part(Banner(), "button"), 0.1);
  EXPECT_EQ(GameControllerEvent::LevelYear(), "2026");
  EXPECT_TRUE(IsOpeningSummer());
}

TEST_F(EventBannerTest, AnEndingEventHidesItsBannerAndReportsAnUnfinishedMissionOnce) {
  // Counts over the whole journal, which grows from one pass to the next. The passes therefore
  // compare the difference before and after, not the total.
  const auto failures = [this] {
    return std::ranges::count_if(Journaled("analytics", "mission_failed"), [](const JsonReader& d) {
      return d["mission_name"].Text() == "tle_summer_2026";
    });
  };
  for (const int collected : {4, EventRewards::MilestoneCount}) {
    SCOPED_TRACE(collected);
    SetServerDate(DateTime::FromDate(2026, 6, 1));
    EventController& summer = Event(LevelEventType::Summer);
    // Clears the mark the first pass leaves behind. Without this the second pass could stay silent
    // because a failure was already reported, and not because the milestones are complete.
    summer.SetIsEventMissionFailed(false);
    summer.SetEventMissionStep(collected);
    OpenMenuWithBanner();
    int hidden = 0;
    const auto counting = EventBannerUI::OnBannerHidden.ConnectUnowned([&hidden] { ++hidden; });
    const auto before = failures();
    // The window ends on 12 June, so the event runs out while the menu is still open; the two
    // seconds give the banner time to notice.
    SetServerDate(DateTime::FromDate(2026, 6, 13));
    RunSeconds(2);
    EXPECT_FALSE(Banner().IsActiveInHierarchy());
    EXPECT_EQ(hidden, 1);
    // Four milestones collected gives one report; with all of them collected the comparison is
    // false and no report may be added.
    EXPECT_EQ(failures() - before, collected < EventRewards::MilestoneCount ? 1 : 0);
    // The handler refers to a local of this pass, so it has to be disconnected before that local
    // goes out of scope.
    EventBannerUI::OnBannerHidden.Disconnect(counting);
  }
}

}  // namespace
}  // namespace peel
