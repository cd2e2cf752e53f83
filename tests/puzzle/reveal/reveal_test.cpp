/*
 * Plays the paint brush, the win finales and the comic strips in simulated time and checks how the
 * page is coloured at chosen moments. A test opens a book template, fills or places stickers,
 * starts a routine on the book and advances the engine; successive waits add up, so changing one
 * shifts the checks after it. Stickers filled before SetUpStrips stand for saved progress, while
 * those placed after it are live play.
 */
#include "engine/render/graphics.h"
#include "engine/text/world_text.h"
#include "puzzle/reveal/paint_controller.h"
#include "puzzle/reveal/win_reveal.h"
#include "shell/sound_controller.h"
#include "support/board_test.h"

namespace peel {
namespace {

class RevealTest : public BoardTest {
 protected:
  /// Two strips of two stickers, one above the other.
  void OpenComic() {
    BookTemplate source{.pages = {Page("main")}};
    // The foot strip opens at two stickers. Stickers are added strip by strip, so slots 0 and 1
    // belong to the top and 2 and 3 to the foot.
    for (const auto& [section, y, unlockAt] : {std::tuple{"top", 4.5f, 0}, {"foot", -4.5f, 2}}) {
      const BackgroundTemplate panel = Backdrop("panel", {0, y});
      source.comicStrips.push_back({section, unlockAt, panel, {panel}});
      for (const float x : {-3.0f, 3.0f}) {
        source.stickers.emplace_back(Sticker({x, y})).section = section;
      }
    }
    Open(source);
  }

  ComicStripController& Strip(size_t index) const {
    return *book->content.comicStrips.at(index).comicStripController;
  }
  Background& Panel(size_t index) const {
    return Strip(index).GetNode().Child(1).Get<Background>();
  }

  // One screenshot serves all points, so they show the same moment. Screen y counts from the
  // bottom and bitmap rows from the top, hence the subtraction; a point must lie above the bottom
  // edge, because a y that rounds to 0 gives row Height().
  std::vector<Color32> ColorsAt(std::initializer_list<Vec2> points) const {
    const Bitmap screen = Graphics::Get().Screenshot();
    std::vector<Color32> colors;
    for (const Vec2& point : points) {
      const Vec2 pixel = camera->WorldToScreen(point);
      colors.push_back(screen.At(RoundToInt(pixel.x), screen.Height() - RoundToInt(pixel.y)));
    }
    return colors;
  }
  size_t BlobCount() const { return scene.FindAllInChildren<Paint>().size(); }

  PaintController& paint = *PaintController::Instance();
};

TEST_F(RevealTest, TheBrushPaintsOnlyWhileItMovesFastEnough) {
  paint.Move({50, 0}, 0);
  RunFrames(2);
  // Five units in a second leave no blob and ten leave about sixty, so the speed threshold lies
  // between the two.
  paint.MovePath({{55, 0}}, 1);
  RunSeconds(1.1);
  EXPECT_EQ(BlobCount(), 0);
  paint.MovePath({{65, 0}}, 1);
  RunSeconds(1.1);
  EXPECT_NEAR(BlobCount(), 60, 1);
  paint.DestroyPaintCircles();
  RunFrames();
  EXPECT_EQ(BlobCount(), 0);
}

TEST_F(RevealTest, SpreadPaintColoursThePageAroundASticker) {
  Open({.pages = {Page("main")}});
  Background& page = book->FirstBackground();
  page.SetupTargetPaint(paint.MaterialPaint(), paint.MaskRenderTexture());
  paint.SetupPaintCameraTargetRenderer(page.GetSpriteRenderer());
  const Paint& blob = paint.PaintSticker({3, 4});
  paint.CustomInstantPaintNestedSticker({-3, -4}, nullptr);
  RunSeconds(3.2);
  EXPECT_EQ(blob.GetNode().Scale(), Vec2(3));
  // The two mirrored points would show a mask flipped along either axis. The last one stays paper
  // because nested paint does not colour a page set up with this mask.
  EXPECT_EQ(ColorsAt({{3, 4}, {3, -4}, {-3, 4}, {-3, -4}}),
            (std::vector{Painted, Paper, Paper, Paper}));
}

TEST_F(RevealTest, ThePaintFinaleRepaintsThePageFromTheTopAndLeavesItAsItWas) {
  constexpr Vec2 High{-4, 5}, Low{4, -5}, Corner{-5.8f, -7.3f};
  Open({.pages = {Page("main")}, .stickers = {Sticker(High), Sticker(Low), Sticker({40, 0})}});
  for (const int index : {0, 1, 2}) Fill(index);
  EXPECT_EQ(WinReveal::GetAllStickerPiecesInsideCamera().size(), 2);
  std::string calls;
  book->StartRoutine(WinReveal::HandleNormalWinPaintRoutine(
      2, [&] { calls += "flash "; }, [&] { calls += "done "; }));

  // The checks fall at 2.05, 3.05, 5.65 and 5.95 seconds; "done" must come between the last two,
  // after the paint has reached the corner.
  RunSeconds(2.05);
  EXPECT_EQ(calls, "flash ");
  EXPECT_EQ(ColorsAt({Low, Corner}), (std::vector{Blank, Paper}));
  RunSeconds(1);
  EXPECT_EQ(ColorsAt({High, Low}), (std::vector{Art, Blank}));
  RunSeconds(2.6);
  EXPECT_EQ(calls, "flash ");
  EXPECT_EQ(ColorsAt({High, Low, Corner}), (std::vector{Art, Art, Painted}));

  RunSeconds(0.3);
  EXPECT_EQ(calls, "flash done ");
  // The colours outlast the blobs, so the page must hold its own colour once the paint is removed.
  EXPECT_EQ(ColorsAt({High, Low, Corner}), (std::vector{Art, Art, Painted}));
  EXPECT_EQ(BlobCount(), 0);
  EXPECT_EQ(Slot(0).GetStickerPiece()->GetSortingOrder(), Slot(0).GetSortingOrder());
  EXPECT_EQ(Slot(0).GetSpriteRenderer().SharedMaterial(), nullptr);
}

TEST_F(RevealTest, ThePaintFinalePaintsOnAFastScreenToo) {
  constexpr int FramesPerSecond = 240;
  Open({.pages = {Page("main")}});
  book->StartRoutine(WinReveal::HandleNormalWinPaintRoutine(0, {}, {}));
  // Runs 1.25 * 240 = 300 frames. The brush covers little ground in so short a frame, so a speed
  // limit measured per frame and not per second would leave the page unpainted.
  for (int frame = 0; frame < 1.25 * FramesPerSecond; ++frame) {
    engine.RunFrame(1.0 / FramesPerSecond);
  }
  EXPECT_GT(BlobCount(), 10);
}

TEST_F(RevealTest, TheAnimatedFinalePopsEveryPieceAndThenColoursThePage) {
  Open({.pages = {Page("main")}, .stickers = {Sticker({-3, 0}), Sticker({3, 0})}});
  const StickerPiece& first = Fill(0);
  const StickerPiece& second = Fill(1);
  const RoutineHandle finale =
      book->StartRoutine(WinReveal::HandleNormalWinAnimateRoutine(GetGroupReveal2468, 0, {}, {}));
  RunSeconds(1.25);
  // Both pieces fit the first group of two, yet one is coloured while the other is still white: a
  // group pops piece by piece.
  EXPECT_EQ(first.GetSprite(), book->SetAt(0).color);
  EXPECT_EQ(second.GetSprite(), book->SetAt(1).white);
  RunSeconds(0.65);
  EXPECT_FALSE(finale.IsRunning());
  EXPECT_EQ(second.GetSprite(), book->SetAt(1).color);
  EXPECT_EQ(book->FirstBackground().RevealValue(), 1);
}

TEST(RevealGroups, CutTheListAndLeaveTheRestToTheLast) {
  const auto sizes = [](GroupRevealFunc cut, size_t count) {
    std::vector<size_t> result;
    for (const PieceList& group : cut(PieceList(count))) result.push_back(group.size());
    return result;
  };
  using Sizes = std::vector<size_t>;
  EXPECT_EQ(sizes(GetGroupReveal1By1, 3), (Sizes{1, 1, 1}));
  // Eleven pieces fill the groups 1, 2, 2, 3 and 3, and the twelfth forms a short last group.
  EXPECT_EQ(sizes(GetGroupReveal122333, 12), (Sizes{1, 2, 2, 3, 3, 1}));
  EXPECT_EQ(sizes(GetGroupReveal2468, 12), (Sizes{2, 4, 6}));
  EXPECT_EQ(sizes(GetGroupReveal2468, 0), Sizes{});
}

TEST_F(RevealTest, ASweepColoursEveryBackgroundUpToOneLine) {
  BookTemplate source{.pages = {Page("main")}};
  source.pages[0].backgrounds.push_back(Backdrop("panel", {0, 1.5f}));
  Open(source);
  const RoutineHandle sweep = book->StartRoutine(WinReveal::RevealRoutine());
  RunSeconds(1.25);
  // The panel sits 1.5 units higher than the page, so a shared rising line has passed less of it:
  // a quarter against a half. Separate sweeps would give equal values.
  EXPECT_NEAR(book->backgrounds[0]->RevealValue(), 0.5f, 0.01f);
  EXPECT_NEAR(book->backgrounds[1]->RevealValue(), 0.25f, 0.03f);
  RunSeconds(1.3);
  EXPECT_FALSE(sweep.IsRunning());
  EXPECT_EQ(book->backgrounds[1]->RevealValue(), 1);
}

TEST_F(RevealTest, AStripCountsTheWholeLevelOpensAndIsSweptIntoColour) {
  OpenComic();
  SetUpStrips();
  EXPECT_TRUE(Strip(0).IsUnlocked());
  Place(0);
  EXPECT_TRUE(Slot(2).IsHidden());
  // The sticker just placed belongs to the top strip, yet it counts towards the two that the foot
  // needs.
  EXPECT_EQ(Strip(1).GetNode().FindInChildren<WorldText>()->GetText(), "1/2");

  Place(1);
  EXPECT_FALSE(Slot(2).IsHidden());
  EXPECT_EQ(Strip(1).GetNode().FindInChildren<WorldText>(), nullptr);
  // The second sticker also completes the top strip, whose sweep pauses the game and is over
  // within 2.1 seconds.
  RunSeconds(1.5);
  EXPECT_TRUE(isPaused);
  EXPECT_NEAR(Panel(0).RevealValue(), 0.5f, 0.05f);
  RunSeconds(0.6);
  EXPECT_FALSE(isPaused);
  EXPECT_EQ(Panel(0).RevealValue(), 1);
  EXPECT_EQ(Panel(1).RevealValue(), 0);
}

TEST_F(RevealTest, ASavedComicResumesWhereItWas) {
  OpenComic();
  for (const int index : {0, 1, 2}) Fill(index);
  SetUpStrips();
  EXPECT_EQ(Panel(0).RevealValue(), 1);
  EXPECT_TRUE(Strip(1).IsUnlocked());
  EXPECT_FALSE(isPaused);
  Place(3);
  EXPECT_TRUE(Strip(1).IsCompleting());
}

TEST_F(RevealTest, TheLastStripWashesOffItsOwnSpreadPaintBeforeTheFinale) {
  scene.Add<SoundController>().SetEnabled(false);
  traits.isSpreadPaintEnabled = true;
  OpenComic();
  for (const int index : {0, 1, 2}) Fill(index);
  SetUpStrips();
  Strip(1).HandleSetupSecondPaintBackground(book->FirstBackground().GetSpriteRenderer());
  // Both blobs lie on the same spot, so the kind of paint and not the place decides which one is
  // washed off.
  const Ref<Paint> neighbours = paint.PaintSticker({0, -4});
  const Ref<Paint> own = paint.PaintNestedSticker({0, -4}, nullptr);
  Place(3);
  book->StartRoutine(WinReveal::HandleComicStripsWinRoutine());
  RunSeconds(3);
  EXPECT_FALSE(own);
  EXPECT_TRUE(neighbours);

  RunSeconds(2.05);
  EXPECT_EQ(ColorsAt({{0, -4.5f}}), std::vector{Paper});
  RunSeconds(4);
  EXPECT_EQ(ColorsAt({{0, -4.5f}, {0, 4.5f}}), (std::vector{Painted, Painted}));
}

}  // namespace
}  // namespace peel
