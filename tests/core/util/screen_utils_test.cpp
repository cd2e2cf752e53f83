/*
 * Checks conversions between world, screen and canvas positions, pointer and visibility queries,
 * scroll snapping and the rescaling of a layout. The scenes are built by hand, and positions are
 * read only after RunFrames where they depend on a canvas or a camera.
 */
#include "core/util/screen_utils.h"

#include "engine/base/screen.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphic.h"
#include "support/engine_test.h"

namespace peel {
namespace {

using ScreenUtilsTest = EngineTest;

TEST_F(ScreenUtilsTest, AWorldPointLandsOnTheSameSpotOfEitherKindOfCanvas) {
  const Camera& camera = scene.AddChild("camera").Add<Camera>(5.0f);
  const Canvas& overlay = Canvas::Create(scene, "overlay");
  const Canvas& inWorld = Canvas::Create(scene, "hud", CanvasMode::Camera);
  RunFrames();

  const Vec2 point(1, 2.5f);
  // The camera shows 5 units above and below its middle, so 960 pixels cover 10 units, 96 each.
  // From the centre (270, 480) the point lands at 270 + 96 = 366 and 480 + 240 = 720.
  EXPECT_LT(Distance(CameraUtils::ConvertToScreenPoint(camera, point, &overlay), {366, 720}),
            0.01f);
  // For a canvas in the world the answer is local to that canvas, so ToWorld must lead back to the
  // starting point.
  const Vec2 onCanvas = CameraUtils::ConvertToScreenPoint(camera, point, &inWorld);
  EXPECT_LT(Distance(inWorld.GetNode().ToWorld(onCanvas), point), 0.01f);
  EXPECT_FLOAT_EQ(CameraUtils::ConvertPixelToWorldUnit(camera, 96), 1);
}

TEST_F(ScreenUtilsTest, ACoveredElementIsStillUnderThePointerAndOnScreen) {
  Node& canvas = Canvas::Create(scene, "canvas").GetNode();
  Node& board = canvas.AddChild("board");
  board.SetLayer(Layer::Named("StickerBoard"));
  // The cover is added after the board and has its size, so it lies on top and takes the hit
  // first.
  for (Node* node : {&board, &canvas.AddChild("cover")}) {
    node->SetSize({200, 200});
    node->Add<Touchable>();
  }
  RunFrames();

  EXPECT_TRUE(InputUtils::IsCustomPointerOverLayer("StickerBoard", {270, 480}));
  EXPECT_FALSE(InputUtils::IsCustomPointerOverLayer("StickerBoard", {10, 10}));
  // The answer is true while the board is on screen, covered or not, and false once it has moved
  // out.
  EXPECT_TRUE(IsFullyHiddenFrom(board, nullptr));
  board.SetLocalPosition({600, 0});
  EXPECT_FALSE(IsFullyHiddenFrom(board, nullptr));
}

TEST_F(ScreenUtilsTest, SnappingMovesOnlyAlongTheScrollingAxis) {
  Node& viewport = scene.AddChild("viewport");
  Node& content = viewport.AddChild("content");
  Node& section = content.AddChild("section");
  viewport.SetLocalPosition({1, 20});
  content.SetLocalPosition({7, 0});
  section.SetLocalPosition({50, -500});
  const auto& view = viewport.Add<ScrollView>(content, Vertical);
  // The content's x of 7 is left alone. Its y must cancel the offsets of viewport and section:
  // -(20 - 500) = 480.
  EXPECT_EQ(GetSnapToPositionToBringChildIntoView(view, section), Vec2(7, 480));
}

TEST_F(ScreenUtilsTest, ARewardLayoutIsRescaledOnlyByARealResize) {
  Node& layout = scene.AddChild("layout");
  layout.SetSize({300, 100});
  // A last size of zero counts as a resize. The returned size is handed to the next call, where 40
  // more pixels of height are too little to scale again.
  const Vec2 last = Utils::RefreshRewardLayout(Vec2(0), 0.5f, layout);
  EXPECT_EQ(layout.Scale(), Vec2(1.5f));
  Screen::Get().Resize(540, 1000);
  Utils::RefreshRewardLayout(last, 2, layout);
  EXPECT_EQ(layout.Scale(), Vec2(1.5f));
}

}  // namespace
}  // namespace peel
