/*
 * Checks that what a canvas draws and what a touch meets agree, by comparing screenshots with the
 * topmost graphic at a screen point. Most tests build blocks under the fixture's root, where two
 * units make one pixel, so a block of 400 covers 200 pixels. They go through screen fitting,
 * drawing order, camera and world canvases, clips, groups and fills. The last one changes a tree
 * at random and compares the markers it draws with a plain walk over the same tree, so the walk
 * has to state the drawing rules in full.
 */
#include <functional>
#include <vector>

#include "engine/base/random.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvases.h"
#include "engine/ui/clip.h"
#include "engine/ui/image.h"
#include "engine/ui/safe_area.h"
#include "support/ui_test.h"

namespace peel {
namespace {

constexpr Color Red{1, 0, 0, 1}, Green{0, 1, 0, 1}, Blue{0, 0, 1, 1};
// The centre of the 621 by 1104 screen, in pixels with y up.
constexpr Vec2 Middle{310, 552};

class CanvasTest : public UiTest {
 protected:
  static Image& Block(Node& parent, Color color, Vec2 size = Vec2(400), Vec2 offset = Vec2(0)) {
    return Box<Image>(parent, size, offset, nullptr, color);
  }
  static Color32 PixelAt(const Bitmap& shot, Vec2 point) {
    // Bitmap rows run from the top down while points have y up, hence the flip: y 552 on a height
    // of 1104 reads row 551.
    return shot.At(static_cast<int>(point.x), shot.Height() - 1 - static_cast<int>(point.y));
  }
  /// Whether `image` is both what the player sees at the point and what a touch there meets.
  bool IsOnTop(const Image& image, Vec2 point = Middle) {
    RunFrames();
    return Canvases::Get().TopmostAt(point) == &image &&
           PixelAt(Graphics::Get().Screenshot(), point) == ToColor32(image.GetColor());
  }
};

TEST_F(CanvasTest, ExpandsToTheScreenAndKeepsASafeAreaClearOfNotchAndBanner) {
  Node& panel = root.AddChild("panel", Anchoring::Fill());
  panel.Add<SafeArea>();
  Screen::Get().Resize(621, 1400);
  Screen::Get().SetInsets({.top = 40});
  // Raising the bottom by 100 would raise the top as well, so the height gives the 100 back. The
  // top at 1360 is then due to the inset of 40 alone.
  SafeArea::SetGlobalSafeAreaPadding({.y = 100, .height = -100});
  RunFrames();
  EXPECT_TRUE(IsNear(root.Size(), {1242, 2800}));
  EXPECT_TRUE(IsNear(ScreenRectOf(panel).min, {0, 100}));
  EXPECT_TRUE(IsNear(ScreenRectOf(panel).max, {621, 1360}));

  // On the narrow screen the width sets the scale and the height has units to spare; on this wide
  // one it is the other way round. Both come out at two units a pixel.
  Screen::Get().Resize(1600, 1104);
  RunFrames();
  EXPECT_TRUE(IsNear(root.Size(), {3200, 2208}));
  EXPECT_TRUE(IsNear(ScreenRectOf(panel).max, {1600, 1064}));
}

TEST_F(CanvasTest, TouchesFollowTheDrawingOrderThroughLiftsLayersAndModes) {
  scene.AddChild("camera").Add<Camera>();
  Canvas& hud = Canvas::Create(scene, "hud", CanvasMode::Camera, 500);
  hud.SetSortingLayer(SortingLayer::UI);
  Image& button = Block(hud.GetNode(), Red);
  Image& dimmer = Block(hud.GetNode(), Green);
  EXPECT_TRUE(IsOnTop(dimmer));

  // One more than the canvas's own 500 is enough to pass the dimmer, which is a later sibling.
  Canvas::Lift(button.GetNode(), 501);
  EXPECT_TRUE(IsOnTop(button));

  // The root's canvas is drawn over the camera canvas, even over the button lifted to 501.
  Image& overlay = Block(root, Blue);
  EXPECT_TRUE(IsOnTop(overlay));
  canvas.SetEnabled(false);
  EXPECT_TRUE(IsOnTop(button));

  Canvas::Lower(button.GetNode());
  EXPECT_TRUE(IsOnTop(dimmer));
  // With the lift gone, sibling order decides again, and the first sibling is drawn first, beneath
  // the others.
  dimmer.GetNode().SetAsFirstSibling();
  EXPECT_TRUE(IsOnTop(button));
  button.GetNode().Destroy();
  EXPECT_TRUE(IsOnTop(dimmer));
}

TEST_F(CanvasTest, ACameraCanvasStaysOnTheScreenWhileAWorldCanvasMovesWithTheWorld) {
  Camera& camera = scene.AddChild("camera").Add<Camera>(5);
  Node& hud = Canvas::Create(scene, "hud", CanvasMode::Camera).GetNode();
  Image& tray = Block(hud, Red, Vec2(200), {0, -1000});
  tray.GetNode().SetLayer(Layer::Named("StickerBoard"));
  Image& sign = Block(Canvas::Create(scene, "sign", CanvasMode::World).GetNode(), Blue, Vec2(1));
  // This clear block covers the tray from the root's canvas; the tray must still be found beneath
  // it.
  Block(root, Color::Clear(), Vec2(200), {0, -1000});
  RunFrames();

  camera.GetNode().SetLocalPosition({0, -10});
  camera.SetOrthographicSize(20);
  // Asked before another frame has run. The tray is 100 pixels high around y 52, so it ends near
  // 102 and the point at 110 misses it.
  EXPECT_TRUE(Canvases::Get().IsOverLayer({310, 52}, Layer::Named("StickerBoard")));
  EXPECT_FALSE(Canvases::Get().IsOverLayer({310, 110}, Layer::Named("StickerBoard")));
  // The view is now 40 units high on 1104 pixels, or 27.6 pixels a unit. The sign lies 10 units
  // above the camera, so it shows 276 pixels above the middle.
  EXPECT_TRUE(IsOnTop(sign, {310, 828}));
}

// A canvas is fitted again only when something it follows has changed, so each such change must
// reach it: its camera moved by an ancestor, its own node moved, its parent moved or scaled.
TEST_F(CanvasTest, ACameraCanvasCoversTheViewAfterAnythingItFollowsHasMoved) {
  Node& rig = scene.AddChild("rig");
  Camera& camera = rig.AddChild("camera").Add<Camera>(5);
  Node& holder = scene.AddChild("holder");
  const Node& hud = Canvas::Create(holder, "hud", CanvasMode::Camera).GetNode();
  const auto coversTheView = [&] {
    RunFrames();
    // Two opposite corners are enough to give away a wrong position, size or rotation.
    const auto corners = hud.WorldCorners();
    return IsNear(corners[0], camera.ViewportToWorld({0, 0})) &&
           IsNear(corners[2], camera.ViewportToWorld({1, 1}));
  };
  EXPECT_TRUE(coversTheView());

  // The changes add up, each made on top of the ones before it. Those to the canvas's own position
  // and size have to be overruled by the next fit.
  const std::function<void()> changes[] = {
      [&] {
        rig.SetLocalPosition({3, -4});
      },
      [&] { rig.SetRotation(20); },
      [&] { camera.SetOrthographicSize(8); },
      [&] {
        holder.SetLocalPosition({-7, 2});
      },
      [&] { holder.SetScale(2); },
      [&] {
        holder.Child(0).SetLocalPosition({40, 40});
      },
      [&] {
        holder.Child(0).SetSizeDelta({10, 10});
      },
      [&] { Screen::Get().Resize(800, 600); },
  };
  for (size_t i = 0; i < std::size(changes); ++i) {
    changes[i]();
    EXPECT_TRUE(coversTheView()) << "after change " << i;
  }
}

TEST_F(CanvasTest, ClipsCutPictureAndTouchesUnlessTheNodeIsLifted) {
  Image& back = Block(root, Blue, Vec2(1000));
  Image& item = Block(Box<Clip>(root, Vec2(200)).GetNode(), Red, Vec2(600));
  // The clip reaches 50 pixels from the middle and the item 150, so this point is inside the item
  // but outside the clip.
  const Vec2 outside = Middle + Vec2(100, 0);
  EXPECT_TRUE(IsOnTop(item));
  EXPECT_TRUE(IsOnTop(back, outside));
  EXPECT_TRUE(IsNear(VisibleRectOf(item.GetNode())->Size(), Vec2(100)));

  // A lifted node escapes the clip above it, in the picture and for touches alike.
  Canvas::Lift(item.GetNode(), 1);
  EXPECT_TRUE(IsOnTop(item, outside));
}

TEST_F(CanvasTest, GroupsMultiplyAlphaAndAFlatOrUnblockingOneLetsTouchesPass) {
  // The groups have no size of their own, which must not keep them from acting on what lies
  // beneath them.
  CanvasGroup& outer = Box<CanvasGroup>(root, Vec2(0));
  CanvasGroup& inner = Box<CanvasGroup>(outer.GetNode(), Vec2(0));
  Image& image = Block(inner.GetNode(), Red);
  Canvas::Lift(image.GetNode(), 5);
  outer.SetAlpha(0.5f);
  inner.SetAlpha(0.5f);
  // Half of a half of 255 is about 64, so both groups count, even for an image lifted out of the
  // usual order.
  EXPECT_NEAR(PixelAt(Graphics::Get().Screenshot(), Middle).r, 64, 1);

  outer.SetAlpha(0);
  EXPECT_FALSE(IsVisibleOnScreen(image.GetNode()));
  // Being fully transparent does not stop an image from catching touches; only blocking or a scale
  // of zero decides that here.
  EXPECT_EQ(Canvases::Get().TopmostAt(Middle), &image);
  outer.SetBlocksRaycasts(false);
  EXPECT_EQ(Canvases::Get().TopmostAt(Middle), nullptr);
  outer.SetBlocksRaycasts(true);
  outer.GetNode().SetScale(0);
  EXPECT_EQ(Canvases::Get().TopmostAt(Middle), nullptr);
}

// Each corner sampled is 90 pixels out on a diagonal, inside the 100 the block reaches and far
// from the edges of a fill. At 0.99 the missing slice is under 4 degrees wide, so all four still
// show. An amount that is not a number fills nothing.
TEST_F(CanvasTest, FillsCoverTheirShareFromTheRightSide) {
  const struct {
    FillMethod method;
    float amount;
    std::string quarters;  // Upper right, then clockwise.
  } cases[] = {
      {FillMethod::FromLeft, 0.5f, "..##"},       {FillMethod::FromRight, 0.5f, "##.."},
      {FillMethod::FromBottom, 0.5f, ".##."},     {FillMethod::FromTop, 0.5f, "#..#"},
      {FillMethod::Clockwise, 0.75f, "###."},     {FillMethod::Clockwise, 0.99f, "####"},
      {FillMethod::Anticlockwise, 0.25f, "...#"}, {FillMethod::FromLeft, NAN, "...."},
  };
  Image& image = Block(root, Red);
  for (const auto& each : cases) {
    image.SetFillMethod(each.method);
    image.SetFillAmount(each.amount);
    const Bitmap shot = Graphics::Get().Screenshot();
    std::string seen;
    for (const Vec2& corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)}) {
      seen += PixelAt(shot, Middle + corner * 90.0f).r > 0 ? '#' : '.';
    }
    EXPECT_EQ(seen, each.quarters);
  }
}

TEST_F(CanvasTest, AnImageKeepsItsShapeOrTakesItsNativeSize) {
  Node& node = Box<Clip>(root, Vec2(400)).GetNode().AddChild("icon", Anchoring::Fill());
  Image& image = node.Add<Image>(Sprite::FromBitmap(Bitmap(40, 10), {.pixelsPerUnit = 50}));
  image.SetPreserveAspect(true);
  // The picture is four times as wide as high, so the width of 400 limits it and the height
  // becomes 100.
  EXPECT_TRUE(IsNear(image.PictureRect().Size(), {400, 100}));
  image.SetNativeSize();
  // At 50 pixels a unit the sprite measures 0.8 by 0.2, and a sprite unit counts as 100 canvas
  // units. The size must hold although the anchors were set to fill the parent.
  EXPECT_TRUE(IsNear(node.Size(), {80, 20}));
  EXPECT_TRUE(IsNear(node.LocalPosition(), {0, 0}));
}

/// Draws nothing, but writes its number down each time it is drawn under `top`.
struct Marker : Graphic {
  Marker(std::vector<int>& drawn, const Node& top, int number)
      : drawn(&drawn), top(&top), number(number) {}
  void Draw(DrawList&) override {
    // Nodes outside the root may get a canvas of their own and be drawn too; leaving them out
    // keeps the list comparable.
    if (GetNode().IsWithin(*top)) drawn->push_back(number);
  }
  std::optional<Rect> LocalBounds() const override { return std::nullopt; }

  std::vector<int>* drawn;
  const Node* top;
  int number;
};

/// The markers that a canvas at `node` shows, in tree order, listed afresh.
void ListShown(const Node& node, bool isTop, std::vector<int>& shown) {
  if (!isTop) {
    if (!node.IsActive()) return;
    if (const Canvas* nested = node.Find<Canvas>(); nested && !nested->IsEnabled()) return;
  }
  for (const auto& component : node.Components()) {
    if (const auto* marker = dynamic_cast<const Marker*>(component.get())) {
      shown.push_back(marker->number);
    }
  }
  for (const auto& child : node.Children()) ListShown(*child, false, shown);
}

// The canvas lists again only the parts of its tree that changed; whatever the changes, it draws
// just what a fresh listing would, in the same order.
TEST_F(CanvasTest, DrawsItsTreeInOrderThroughEveryKindOfChange) {
  std::vector<int> drawn;
  int markers = 0;
  // Gives subtrees a place away from the canvas, so that moves also take them out of it and back
  // in.
  Node& outside = scene.AddChild("outside");
  const auto addMarker = [&](Node& node) { node.Add<Marker>(drawn, root, ++markers); };
  for (int i = 0; i < 6; ++i) addMarker(root.AddChild("node"));
  const auto nodesUnder = [](Node& top) {
    std::vector<Node*> nodes;
    // A lambda cannot name itself, so it is handed to itself as an argument in order to recurse.
    const auto gather = [&nodes](const auto& self, Node& node) -> void {
      nodes.push_back(&node);
      for (const auto& child : node.Children()) self(self, *child);
    };
    gather(gather, top);
    return nodes;
  };

  // The fixed seed gives the same changes on each run, so a round that fails can be repeated.
  Random random(7);
  for (int round = 0; round < 400; ++round) {
    for (int change = random.Range(0, 4); change >= 0; --change) {
      // Gathered again for each change, because the one before may have destroyed nodes that an
      // older list still points to.
      std::vector<Node*> nodes = nodesUnder(root);
      for (Node* node : nodesUnder(outside)) nodes.push_back(node);
      // Any node but the two tops.
      std::vector<Node*> movable;
      for (Node* node : nodes) {
        if (node != &root && node != &outside) movable.push_back(node);
      }
      const auto pick = [&random](const std::vector<Node*>& from) {
        // The upper bound of Range is exclusive, as its use as an index here shows. A round
        // therefore makes one to four changes.
        return from[static_cast<size_t>(random.Range(0, static_cast<int>(from.size())))];
      };
      Node& place = *pick(nodes);
      // With more than 40 movable nodes a tenth kind joins in, which also falls to the default
      // case. Destruction then comes up twice as often, which keeps the tree from growing without
      // end.
      const int kind = movable.empty() ? 0 : random.Range(0, movable.size() > 40 ? 10 : 9);
      if (kind == 0) {
        Node& added = place.AddChild("node");
        addMarker(added);
        added.SetSiblingIndex(random.Range(0, place.ChildCount()));
        continue;
      }
      Node& node = *pick(movable);
      switch (kind) {
        case 1:
          addMarker(node);
          break;
        case 2:
          if (Marker* marker = node.Find<Marker>()) marker->DestroyComponent();
          break;
        case 3:
          // Moving a node beneath itself would make a cycle, so such picks are skipped.
          if (!place.IsWithin(node)) node.SetParent(place);
          break;
        case 4:
          node.SetSiblingIndex(random.Range(0, node.Parent()->ChildCount()));
          break;
        case 5:
          node.SetActive(!node.IsActive());
          break;
        case 6:
          if (Canvas* nested = node.Find<Canvas>()) {
            nested->SetEnabled(!nested->IsEnabled());
          } else {
            node.Add<Canvas>();
          }
          break;
        case 7:
          // A copy brings a whole subtree, so copying stops once there are 80 nodes.
          if (!place.IsWithin(node) && nodes.size() < 80) node.Copy(place);
          break;
        default:
          round % 2 ? node.Destroy() : node.DestroyNow();
      }
    }
    // Markers only ever append, so the list must be empty before the frame whose order is
    // compared.
    drawn.clear();
    RunFrames();
    std::vector<int> shown;
    ListShown(root, true, shown);
    // An assertion, so that the first round that differs ends the test instead of being followed
    // by hundreds of others.
    ASSERT_EQ(drawn, shown) << "round " << round;
  }
}

}  // namespace
}  // namespace peel
