/*
 * Opens books in a test scene, some by name and some from templates made on the spot, and checks
 * what a player or the level editor relies on: slots, completion, closing a nested page and
 * finding a level from a book's name. The touch test sends its input through the real queue, so
 * frames must run between the steps.
 */
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "platform/bundle_service.h"
#include "puzzle/board/level_editor_utils.h"
#include "support/board_test.h"

namespace peel {
namespace {

using BookTest = BoardTest;

TEST_F(BookTest, ABuiltInBookAndABundledOneHaveASlotForEachSticker) {
  const LevelMetadata& hard = *LevelMode::Hard.LoadMetadata(1);
  // Both books are held to the metadata of Hard level 1, so the built-in one must have the same
  // number of stickers.
  for (const std::string& name : {std::string("Hillside_Farm"), hard.remoteTemplateName}) {
    SCOPED_TRACE(name);
    Host(dynamic_cast<Book&>(InstantiateBook(name, scene)));
    EXPECT_TRUE(book->bookData.isMainBook);
    ASSERT_EQ(std::ssize(book->stickerSets), hard.stickerCount);
    // Sets count from 0 and the printed numbers from 1, so set 4 shows a 5.
    EXPECT_EQ(book->SetAt(4).customStickerUI->number, 5);
    EXPECT_EQ(Slot(4).GetSpriteRenderer().GetSprite(), book->SetAt(4).white);
  }
}

TEST_F(BookTest, AMissingOrIncompleteBookThrowsAndLeavesNothingBehind) {
  const int children = scene.ChildCount();
  EXPECT_THROW(InstantiateBook("No_Such_Book", scene), BundleError);
  BookTemplate torn{.pages = {Page("main")}, .stickers = {Sticker({0, 0})}};
  // No picture has this name, so opening fails on a book whose template is otherwise sound; the
  // child count shows that no half-built node stays in the scene.
  torn.stickers[0].color = "lost";
  EXPECT_ANY_THROW(Open(torn));
  EXPECT_EQ(scene.ChildCount(), children);
}

TEST_F(BookTest, BuildStickersNeverHoldUpCompletion) {
  BookTemplate source{.pages = {Page("main")}, .stickers = {Sticker({0, 0}), Sticker({3, 0})}};
  source.stickers[1].isBuildSticker = true;
  Open(source);
  EXPECT_FALSE(book->IsCompleted());
  Fill(0);
  EXPECT_TRUE(book->IsCompleted());
}

TEST_F(BookTest, TheCloseButtonNeedsEnablingAndAReleaseOnIt) {
  BookTemplate source{.pages = {Page("main"), Page("room")}, .stickers = {Sticker({0, 0})}};
  source.stickers[0].nestedBook = 1;
  Open(source);
  OpenNestedBook(0);
  const Vec2 button =
      camera->WorldToScreen(openBook->GetNode().FindChild("closeButton")->WorldPosition());
  // Press, move and release get a frame each. The press is always on the button, so only the point
  // of release differs between calls.
  const auto touch = [&](Vec2 releasePoint) {
    Input::Get().QueuePress(button);
    RunFrames();
    Input::Get().QueueMove(releasePoint);
    RunFrames();
    Input::Get().QueueRelease();
    RunFrames();
  };

  touch(button);
  ASSERT_TRUE(openBook);
  openBook->SetCloseButtonEnabled(true);
  touch(button - 200.0f);
  ASSERT_TRUE(openBook);

  // The interface in front of it shields it.
  Node& cover = Canvas::Create(scene, "interface").GetNode().AddChild("cover");
  cover.SetLayer(Layer::UI());
  cover.SetSize(Vec2(5000));
  cover.Add<Touchable>();
  touch(button);
  ASSERT_TRUE(openBook);
  // The same touch now closes the book, which proves that the cover alone had stopped it.
  cover.SetActive(false);
  touch(button);
  EXPECT_FALSE(openBook);
}

TEST_F(BookTest, ABooksNameTellsItsLevel) {
  using namespace LevelEditorUtils;
  EXPECT_EQ(GetCurrentLevelMode("Hard_Castle"), LevelMode::Hard);
  // When a name holds the words of two modes, Premium wins over Hard; a name with neither falls
  // back to Normal.
  EXPECT_EQ(GetCurrentLevelMode("MyPremium_Hard_X"), LevelMode::Premium);
  EXPECT_EQ(GetCurrentLevelMode("Castle"), LevelMode::Normal);
  const LevelMetadata& third = *LevelMode::Custom.LoadMetadata(3);
  const std::string name =
      third.remoteTemplateName.empty() ? "Lantern_Night" : third.remoteTemplateName;
  EXPECT_EQ(GetCurrentLevel(LevelMode::Custom, name), 3);
  // A name that belongs to no level of the mode gives level 1.
  EXPECT_EQ(GetCurrentLevel(LevelMode::Custom, "Castle"), 1);
}

}  // namespace
}  // namespace peel
