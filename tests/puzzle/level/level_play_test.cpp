/*
 * Plays whole levels through the running app: stickers are dragged from the tray to their slots
 * while the tests watch the tray, camera, counters, saves and the way to the menu or the next
 * level. The app is booted before a test begins, and opening a level reads the saved progress, so
 * records are written before Open. Save data, the journal and the app's controllers are shared by
 * the steps of a test. The later tests use a level with a nested page, where closing that page and
 * changing its sticker come before the win.
 */
#include <gmock/gmock.h>

#include "core/kit/element.h"
#include "core/save/remote_vars.h"
#include "core/util/number_format.h"
#include "economy/counters/money_currency_ui_controller.h"
#include "economy/free_prize/free_prize_button.h"
#include "engine/base/screen.h"
#include "engine/physics/polygon_collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/inspection.h"
#include "engine/ui/text.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/marks/x_mark.h"
#include "puzzle/camera/capture_framing.h"
#include "puzzle/level/level_catalogue.h"
#include "puzzle/stage/stage.h"
#include "shell/app_controller.h"
#include "shell/tib_controller.h"
#include "support/level_test.h"

namespace peel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class LevelPlay : public LevelTest {
 protected:
  // Booting already opens a level, so a test may use the tray without calling Open.
  LevelPlay() { Boot(); }

  // Counts the marks in the whole world, not just those under the level.
  static size_t CrossCount() { return World::Get().FindAll<XMark>().size(); }
  static Vec2 ScreenAt(Vec2 fraction) { return Screen::Get().Area().PointAt(fraction); }
};

TEST_F(LevelPlay, APlacedCardIsRefilledAtOnceAndTheTrayIsSorted) {
  EXPECT_THAT(TrayStickers(), ElementsAre(0, 1, 2));
  Place(1);
  // Sticker 3 takes the freed place, but the tray is ordered by sticker, so 2 moves up and 3 comes
  // last; the screen positions must agree.
  EXPECT_THAT(TrayStickers(), ElementsAre(0, 2, 3));
  EXPECT_LT(CardPoint(2).x, CardPoint(3).x);
  Place(3);
  EXPECT_THAT(TrayStickers(), ElementsAre(0, 2, 4));
}

TEST_F(LevelPlay, InGroupsTheNextThreeWaitForAllThreeAndAResumedGroupKeepsItsGaps) {
  AppController::Instance()->SetSpawnMode(SpawnMode::Normal);
  // 999 is no sticker of this level and is dropped, so 8 saved entries count as 7. Of the group 3,
  // 4, 5 only 4 is placed, which leaves 3 and 5 in the tray. The group 6 to 8 is done already, so
  // 9 to 11 come next.
  UserData::SaveLevel(LevelMode::Normal, 1, {.placedStickers = {0, 1, 2, 4, 6, 7, 8, 999}});
  Open(LevelMode::Normal, 1);
  EXPECT_EQ(Game().PlacedStickersCount(), 7);
  EXPECT_THAT(TrayStickers(), ElementsAre(3, 5));
  Place(5);
  EXPECT_THAT(TrayStickers(), ElementsAre(3));
  Place(3);
  EXPECT_THAT(TrayStickers(), ElementsAre(9, 10, 11));
}

TEST_F(LevelPlay, ACardLeftEmptyGivesNoSticker) {
  // With one sticker left, the third card has nothing to give.
  SaveAllBut(LevelMode::Normal, 1, {0});
  Open(LevelMode::Normal, 1);
  Press(ScreenRectOf(Game().Tray().Card(2).GetNode()).Center());
  EXPECT_FALSE(Game().IsStickerStillDragged());
}

TEST_F(LevelPlay, AWrongDropIsMarkedUnlessItGoesBackOverTheTray) {
  Drop(0, CardPoint(1));
  EXPECT_EQ(CrossCount(), 0);

  // The drop goes to the side of the screen away from the sticker's own slot, so that it cannot
  // land there by chance.
  const bool isLeft = SlotPoint(0).x < ScreenAt({0.5f, 0}).x;
  Drop(0, ScreenAt({isLeft ? 0.95f : 0.05f, 0.8f}));
  EXPECT_EQ(CrossCount(), 1);
  EXPECT_EQ(Game().PlacedStickersCount(), 0);
  EXPECT_THAT(Game().GetNode().FindAllInChildren<StickerPiece>(), IsEmpty());
  // The sticker must be back in the tray and usable after the wrong drop.
  Place(0);
}

TEST_F(LevelPlay, ASlotBehindTheTrayRefuses) {
  const StickerSlot& slot = Game().Page().Slot(0);
  const float trayTop = InGameUIController::Instance()->GetTopBoardYPosition();
  // This hold is only preparation: it is released after the slot has been moved, and the real
  // attempt is the second one.
  Hold(0, ScreenAt(Vec2(0.5f)));
  // The piece's middle is above the tray, and its foot reaches down to the slot.
  const Vec2 behind{View().Position().x, trayTop - slot.GetSize().y * 0.51f};
  // The slot's middle is 0.51 of its height below the tray's top edge, so its upper edge, half a
  // height higher, is still 0.01 of a height under the tray.
  slot.GetNode().SetWorldPosition(behind);
  Release();
  Hold(0, VectorUtils::ToScreenPoint({behind.x, trayTop - slot.GetSize().y * 0.2f}));
  RunFrames();
  // The piece has to reach the slot, or the refusal below would prove nothing.
  ASSERT_TRUE(slot.IsSnapped());
  Release();
  EXPECT_FALSE(slot.IsFilled());
  EXPECT_FALSE(slot.IsSnapped());
}

TEST_F(LevelPlay, AStickerHeldThroughAPauseIsDroppedWhereItIs) {
  // Looking comes first, because moving the view changes where the slot is on the screen.
  LookAt(0);
  Hold(0, SlotPoint(0));
  engine.SetPaused(true);
  EXPECT_TRUE(Game().IsStickerStillDragged());
  // The drop happens on resuming, not on pausing. The piece is over its own slot, so it counts as
  // placed.
  engine.SetPaused(false);
  EXPECT_FALSE(Game().IsStickerStillDragged());
  EXPECT_EQ(Game().PlacedStickersCount(), 1);
}

TEST_F(LevelPlay, PanAndZoomStayOnThePageOnEveryScreen) {
  for (const auto& [width, height] : {std::pair(540, 960), {540, 1200}, {800, 1280}, {1280, 800}}) {
    Screen::Get().Resize(width, height);
    RunFrames(3);
    // Steps of 100 either way go far beyond the limits, so the view ends at its farthest and then
    // at its nearest.
    for (const float zoom : {-100.0f, 100.0f}) {
      View().UpdateZoom(zoom);
      for (const Vec2& corner : {Vec2(0), Vec2(1)}) {
        // One drag may be too short to reach the edge, so it is repeated ten times.
        for (int pan = 0; pan < 10; ++pan) {
          Press(ScreenAt(Vec2(0.5f, 0.6f)));
          Move(ScreenAt(Vec2(0.55f, 0.6f)));
          Move(ScreenAt(corner));
          Release();
        }
        const InGameUIController& hud = *InGameUIController::Instance();
        const Rect page = View().Boundary()->Bounds();
        const Rect view = Camera::Main()->ViewBounds();
        // The page's edge stops a little short of the bar that the pan ran into; a page that
        // fits between the bars, as a page framed across a narrow screen may, stays clear of both.
        const float top = view.max.y - hud.GetRectTopButtonsOffset();
        const float bottom = hud.GetTopBoardYPosition();
        // Dragging towards y = 0 pulls the page down until its top edge meets the upper bar;
        // dragging the other way brings its bottom edge up to the tray.
        const float gap = corner.y == 0 ? top - page.max.y : page.min.y - bottom;
        // The tolerance grows with the view: for a view 10 units high it is 0.02.
        const float tolerance = 0.002f * view.Height();
        // The page fits when it leaves Air on both sides. If Air were 0.5, a page 8 high would
        // need more than 9 between the bars. A page that fits may stop with a wider gap, while a
        // taller one must stop at Air.
        if (page.Height() + 2 * CameraLimits::Air < top - bottom) {
          EXPECT_GE(gap, CameraLimits::Air - tolerance) << width << "x" << height << " " << zoom;
        } else {
          EXPECT_NEAR(gap, CameraLimits::Air, tolerance) << width << "x" << height << " " << zoom;
        }
        // Sideways the view is held by the padded page, with a little slack for rounding.
        const Rect reach = View().PaddedPage().Expanded(Vec2(0.01f));
        EXPECT_GE(view.min.x, reach.min.x);
        EXPECT_LE(view.max.x, reach.max.x);
      }
    }
  }
}

TEST_F(LevelPlay, TheViewGoesBackToItsSizeWhenTheWindowTurnsBack) {
  // A large page, whose whole view lies beyond the nearest that the farthest view may be.
  Open(LevelMode::Premium, 3);
  // Negative steps zoom out, so the first round starts at the farthest view and the second a
  // little nearer.
  for (const float zoom : {-100.0f, 0.5f}) {
    View().UpdateZoom(zoom);
    const float chosen = View().OrthoSize();
    // The bars take less of a taller window, which shows the whole page nearer, until it is the
    // page's width that holds the view.
    Screen::Get().Resize(540, 1100);
    RunFrames(3);
    ASSERT_LT(View().OrthoSize(), chosen) << "a taller window holds the view nearer";
    // The window passes through a second, still taller size before it turns back, so the chosen
    // size must survive more than one change.
    Screen::Get().Resize(540, 1200);
    RunFrames(3);
    Screen::Get().Resize(540, 960);
    RunFrames(3);
    EXPECT_NEAR(View().OrthoSize(), chosen, 0.01f) << zoom;
  }
}

TEST_F(LevelPlay, ALargePageReopensAsFarOutAsItWasLeft) {
  Open(LevelMode::Premium, 3);
  for (int pinch = 0; pinch < 30; ++pinch) View().UpdateZoom(-1);
  const float left = View().OrthoSize();
  // The page must be left farther out than the default limit; otherwise a reopening that falls
  // back to that limit could go unnoticed.
  ASSERT_GT(left, CameraController::DefaultZoomOutMax + 1);
  Game().SaveLevel();
  Open(LevelMode::Premium, 3);
  EXPECT_NEAR(View().OrthoSize(), left, 0.01f);
}

TEST_F(LevelPlay, AHiddenSlotAppearsWithTheStickerThatRevealsItAndAgainAfterAResume) {
  constexpr int Savanna = 8;
  Open(LevelMode::Normal, Savanna);
  const auto& sets = Game().MainBook()->stickerSets;
  // Takes the first set that reveals something, so the test does not depend on the numbers of the
  // stickers.
  const auto revealer =
      std::ranges::find_if(sets, [](const auto& set) { return !set.stickersToReveal.empty(); });
  const int last = revealer->stickerSlot->StickerIndex();
  const int hidden = revealer->stickersToReveal.front()->StickerIndex();
  for (int sticker = 0; sticker <= last; ++sticker) Place(sticker);
  // The slot does not appear with the drop itself; the reveal needs some seconds. The save is made
  // while the slot is still hidden.
  EXPECT_TRUE(Game().Page().Slot(hidden).IsHidden());
  Game().SaveLevel();
  RunSeconds(6);
  EXPECT_FALSE(Game().Page().Slot(hidden).IsHidden());

  Open(LevelMode::Normal, Savanna);
  // No time has passed since opening, so the slot must be shown from the save, without playing the
  // reveal again.
  EXPECT_FALSE(Game().Page().Slot(hidden).IsHidden());
}

TEST_F(LevelPlay, ACaptureShowsTheWholePageAloneAndPutsTheViewBack) {
  // Zooming in first gives the capture a view that it has to change and then put back.
  View().UpdateZoom(4);
  const Rect before = Camera::Main()->ViewBounds();
  CaptureFraming::Instance()->ZoomToCapture(/*isLandscape=*/false, /*isDailyResult=*/false);
  RunFrames();
  EXPECT_TRUE(
      Camera::Main()->ViewBounds().Expanded(Vec2(0.01f)).Contains(View().Boundary()->Bounds()));
  EXPECT_FALSE(IsVisibleOnScreen(Game().Tray().Card(0).GetNode()));
  CaptureFraming::Instance()->EndCapture();
  RunFrames();
  // An exact comparison: the earlier view has to return as it was, not merely near it.
  EXPECT_EQ(Camera::Main()->ViewBounds(), before);
  EXPECT_TRUE(IsVisibleOnScreen(Game().Tray().Card(0).GetNode()));
}

TEST_F(LevelPlay, AFullRecordIsWonOnceAndIsAPreviewAfterThat) {
  // The record holds every sticker but no win, so the opening itself has to award it.
  SaveAllBut(LevelMode::Normal, 1, {});
  Open(LevelMode::Normal, 1);
  EXPECT_FALSE(Game().IsPreview());
  EXPECT_TRUE(Game().IsFirstTimePlayLevel());
  EXPECT_EQ(Level::GetScore(LevelMode::Normal, 1), 1);

  Open(LevelMode::Normal, 1);
  EXPECT_TRUE(Game().IsPreview());
  EXPECT_THAT(TrayStickers(), IsEmpty());
  // The second opening must not report the win again.
  EXPECT_EQ(Journaled("analytics", "mission_completed").size(), 1);
}

TEST_F(LevelPlay, AStickerStoresItsMoneyAndStarAsItIsPlacedAndTheCountersWaitForTheirFlight) {
  Open(LevelMode::Normal, 1);
  Node& hud = InGameUIController::Instance()->GetCanvas().GetNode();
  // Reads the money and star labels as the player sees them. The stars are taken from a free prize
  // button that is active in the hierarchy, since inactive ones are found as well.
  const auto shown = [&hud] {
    FreePrizeButton* stars = nullptr;
    for (const auto& button : hud.FindAllInChildren<FreePrizeButton>()) {
      if (button->IsActiveInHierarchy()) stars = button.Get();
    }
    Node& bar = ui::PartOf(stars->GetNode(), "progressBar");
    return std::pair(ui::PartOf(hud, "textMoney").Get<Text>().GetText(),
                     ui::PartOf(bar, "label").Get<Text>().GetText());
  };
  const auto before = shown();
  const BigInteger money = UserData::Money();
  const int stars = UserData::GetStarsCount();

  Place(0);
  // The first sticker saves at once; what it earned must be in that save.
  EXPECT_EQ(UserData::Money(), money + 10);
  EXPECT_EQ(UserData::GetStarsCount(), stars + 1);
  // Even a forced refresh must keep the old amounts on the counters while the reward is still in
  // flight.
  MoneyCurrencyUIController::UpdateAllUIInstances();
  RunSeconds(0.3);
  EXPECT_EQ(shown(), before);

  RunSeconds(3);
  EXPECT_EQ(shown(),
            std::pair(Utils::FormatNumber(money + 10).Joined(), std::to_string(stars + 1)));
}

TEST_F(LevelPlay, AStepIsReportedOnlyOnceTheSaveHoldsItsSticker) {
  Open(LevelMode::Normal, 1);
  const int stickers = UserData::GetStickerCount();
  const size_t reports = Journaled("analytics", "mission_step").size();
  // For each save, the stickers and the step reports added since the level was opened.
  std::vector<std::pair<int, size_t>> atEachSave;
  TibController::Instance()->onBeforeSaveProgress.Connect(&Game(), [&] {
    atEachSave.emplace_back(UserData::GetStickerCount() - stickers,
                            Journaled("analytics", "mission_step").size() - reports);
  });
  for (int placed = 0; placed < 3; ++placed) Place(TrayStickers().front());
  // Each of the first stickers makes a step: saved with the sticker, then reported.
  EXPECT_THAT(atEachSave,
              testing::ElementsAre(std::pair(1, 0u), std::pair(2, 1u), std::pair(3, 2u)));
  // The report of the third step comes after the third save, so it shows only in this last count.
  EXPECT_EQ(Journaled("analytics", "mission_step").size() - reports, 3u);
}

TEST_F(LevelPlay, AReplayPaysATenth) {
  // A completed level counts as a replay, where the first sticker pays 1 instead of 10.
  Level::Complete(LevelMode::Normal, 1, 1, 0);
  Open(LevelMode::Normal, 1);
  Place(0);
  RunSeconds(1);
  EXPECT_EQ(UserData::Money(), 1);
}

TEST_F(LevelPlay, NextOpensTheLevelAfterTheHighestCompleted) {
  for (const int done : {1, 3, 4}) {
    SaveAllBut(LevelMode::Normal, done, {});
    Level::Complete(LevelMode::Normal, done, 1, 0);
  }
  // Levels 1, 3 and 4 are done. Leaving level 2 therefore leads to 5, past the highest completed,
  // and not to 3.
  EXPECT_EQ(LevelCatalogue::GetNextLevelNumber(LevelMode::Normal, 2), 5);
  const int last = SaturateToInt(LevelMode::Normal.Chapter().LevelCount());
  // Nothing follows the last level, so the search returns to the first one left open, which is 2.
  EXPECT_EQ(LevelCatalogue::GetNextLevelNumber(LevelMode::Normal, last), 2);

  RunSeconds(15);
  Game().Exit().GoToNextLevel();
  RunUntilUncovered();
  EXPECT_EQ(Game().CurrentLevel(), 5);
}

TEST_F(LevelPlay, ALevelWithNoStageFileLeadsBackToTheMenuAndSavesNothing) {
  Open(LevelMode::Vip, 999);
  // The level stays open but does not run, one alert is shown, and leaving for the menu must still
  // work without creating a record.
  EXPECT_FALSE(Game().HasSimulationStarted());
  EXPECT_EQ(Journaled("alerts", "show").size(), 1);
  RunSeconds(1);
  Game().GoToMenu();
  EXPECT_EQ(RunUntilUncovered(), "Menu");
  EXPECT_FALSE(UserData::HasLevelInfo(LevelMode::Vip, 999));
}

TEST_F(LevelPlay, AStageWithNoMainBookIsAFailedLoad) {
  LevelPage page(World::Get().ActiveScene().Root().AddChild("empty").Add<Stage>());
  EXPECT_THROW(page.Load(""), StageError);
}

TEST_F(LevelPlay, AWinOnTheWayOutLeavesTheMenuUsable) {
  Boot(R"({"liveOps": {"gameConfiguration": {"metaIntroMode": 2}}})");
  SaveAllBut(LevelMode::Normal, 1, {0});
  Open(LevelMode::Normal, 1);
  LookAt(0);
  Hold(0, SlotPoint(0));
  // Leaving has begun while the last sticker is still held, so the release below wins the level on
  // the way out.
  Game().GoToMenu();
  Game().Drag().ReleaseInPlace();
  // Money held back from the counter shows that the win was really paid; it must be back at 0 in
  // the menu, as this static value outlives the level.
  ASSERT_GT(MoneyCurrencyUIController::fakeReducedMoney, 0);
  Release();

  EXPECT_EQ(RunUntilUncovered(), "Menu");
  EXPECT_TRUE(TibController::Instance()->IsInputEnabled());
  EXPECT_EQ(MoneyCurrencyUIController::fakeReducedMoney, 0);
}

TEST_F(LevelPlay, APausedLevelGivesNoStickerAndDoesNotPan) {
  const auto pan = [this] {
    const Vec2 before = View().Position();
    Press(ScreenAt({0.5f, 0.6f}));
    Move(ScreenAt({0.55f, 0.6f}));
    Move(ScreenAt({0.7f, 0.5f}));
    Release();
    return Distance(View().Position(), before);
  };
  // At the nearest zoom there is room to pan, so a distance of 0 comes from the pause and not from
  // the page's limits.
  View().UpdateZoom(100);
  Game().PauseGame(this);
  EXPECT_EQ(pan(), 0);
  Press(CardPoint(0));
  EXPECT_FALSE(Game().IsStickerStillDragged());
  Release();

  // The same owner that paused the game lifts the pause; the drag that did nothing before must now
  // move the view.
  Game().UnpauseGame(this);
  EXPECT_GT(pan(), 0);
  Place(0);
}

/// In the harbour, a sticker opens a nested page, whose stickers follow it.
class NestedPlay : public LevelPlay {
 protected:
  static constexpr int Harbour = 7;

  NestedPlay() {
    // The levels before the harbour are completed first, so it is opened as the next one in order.
    for (int done = 1; done < Harbour; ++done) Level::Complete(LevelMode::Normal, done, 1, 0);
    RunSeconds(15);
    Open(LevelMode::Normal, Harbour);
    const Book& book = *Game().Page().NestedBookList().at(0);
    trigger = book.StickerTrigger()->StickerIndex();
    // The last sticker of the nested page and, below, the last of the whole level. Neither number
    // is fixed here, so the tests follow the level's data.
    inside = book.stickerSets.back().stickerSlot->StickerIndex();
    outside = Game().Page().StickerCount() - 1;
  }

  // Saves the level with only the given stickers missing and opens it again, which rebuilds the
  // page; references taken from it earlier must not be kept.
  void OpenWithout(std::vector<int> missing) {
    SaveAllBut(LevelMode::Normal, Harbour, std::move(missing));
    Open(LevelMode::Normal, Harbour);
  }

  void TapTrigger() {
    // The slot has to be in view before its screen point is taken.
    LookAt(trigger);
    Tap(SlotPoint(trigger));
    RunSeconds(0.3);
    ASSERT_TRUE(Game().Nested().IsOpen());
  }

  int trigger, inside, outside;
};

TEST_F(NestedPlay, AnOpenBookRefusesTheMainPageAndLeavesItsSlotAtRest) {
  OpenWithout({inside, outside});
  TapTrigger();
  LookAt(outside);
  // The drop is exact, so only the open book can be the reason for the refusal. After closing, the
  // same sticker must go in.
  Drop(outside, SlotPoint(outside));
  const StickerSlot& slot = Game().Page().Slot(outside);
  EXPECT_FALSE(slot.IsFilled());
  EXPECT_FALSE(slot.IsSnapped());
  EXPECT_FALSE(slot.Collider().IsEnabled());

  Game().CloseNestedBook();
  Place(outside);
}

TEST_F(NestedPlay, AnOpenBookKeepsItsCloseButtonOnEveryScreenAndClearOfTheSideButtons) {
  OpenWithout({inside});
  // Opened by a direct call, so the test does not depend on a tap.
  Game().Nested().OpenNestedBook(trigger);
  const Node& button = *Game().CurrentNestedBook()->GetNode().FindChild("closeButton");
  const Node& sideButtons = *InGameUIController::Instance()->Bars().general.rectRightButtons;
  for (const auto& [width, height] : {std::pair(540, 960), {540, 1200}, {800, 1280}, {1280, 800}}) {
    Screen::Get().Resize(width, height);
    RunSeconds(0.5);
    const Rect bounds = button.Get<SpriteRenderer>().Bounds();
    const Rect onScreen = Screen::Get().Area();
    // Two opposite corners inside the screen rectangle put the whole button inside it.
    for (const Vec2& corner : {bounds.min, bounds.max}) {
      EXPECT_TRUE(onScreen.Contains(VectorUtils::ToScreenPoint(corner))) << width << "x" << height;
    }
    // The button must end to the left of the side buttons; half a pixel is allowed for rounding.
    EXPECT_LE(VectorUtils::ToScreenPoint(bounds.max).x, ScreenRectOf(sideButtons).min.x + 0.5f)
        << width << "x" << height;
  }
}

TEST_F(NestedPlay, TheWinWaitsForTheBookToCloseAndItsStickerToChange) {
  OpenWithout({inside});
  TapTrigger();
  Place(inside);
  // The last sticker is in, but the book is still open, so the win has to wait, with input off in
  // the meantime.
  RunSeconds(2.5);
  EXPECT_TRUE(Game().Nested().IsOpen());
  EXPECT_FALSE(Game().IsFinished());
  EXPECT_FALSE(TibController::Instance()->IsInputEnabled());

  RunSeconds(7);
  EXPECT_TRUE(Game().IsFinished());
  // The win comes only after the trigger has taken its final picture.
  EXPECT_EQ(Game().Page().PieceOn(trigger)->GetSprite(), Game().Page().Set(trigger).final);
}

TEST_F(NestedPlay, LeavingWhileTheWinWaitsWinsAtTheNextOpening) {
  OpenWithout({inside});
  TapTrigger();
  Place(inside);
  TibController::Instance()->SaveProgress();
  // The save holds every sticker but not the win, which is the state that the next opening must
  // turn into one.
  ASSERT_EQ(Level::GetScore(LevelMode::Normal, Harbour), 0);

  Open(LevelMode::Normal, Harbour);
  EXPECT_EQ(Level::GetScore(LevelMode::Normal, Harbour), 1);
  EXPECT_TRUE(Game().IsFirstTimePlayLevel());
  RunSeconds(20);
  EXPECT_TRUE(TibController::Instance()->IsInputEnabled());
}

TEST_F(NestedPlay, ABookFinishedThroughAnEmptySlotDoesNotHoldUpTheWin) {
  OpenWithout({trigger, inside});
  // The trigger is not placed yet, so there is no sticker to tap and the book is opened by a call.
  Game().Nested().OpenNestedBook(trigger);
  RunSeconds(0.3);
  Place(inside);
  RunSeconds(8);
  Place(trigger);
  // No time runs after the last placement: the book was finished earlier, so the win must not wait
  // for a change of its trigger.
  EXPECT_TRUE(Game().IsFinished());
}

}  // namespace
}  // namespace peel
