/*
 * Sets up rows, columns and grids whose sizes can be added up by hand, then compares the
 * children's sizes and corners after a frame or an immediate rebuild. The tests also count
 * rebuilds, as nested groups should need just one and idle frames none.
 */
#include "engine/ui/image.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/linear_layout.h"
#include "support/ui_test.h"

namespace peel {
namespace {

class LayoutTest : public UiTest {
 protected:
  static Node& Plain(AnyNode parent, Vec2 size) {
    return parent->AddChild("plain", {.sizeDelta = size});
  }
  /// From the parent's top left corner to the node's, y down.
  static Vec2 CornerOf(AnyNode node) {
    const Rect parent = node->Parent()->LocalRect();
    const Rect own = node->LocalRect();
    const Vec2 at = node->LocalPosition();
    return {at.x + own.min.x - parent.min.x, parent.max.y - at.y - own.max.y};
  }
};

TEST_F(LayoutTest, ARowSharesSurplusByFlexibilityAndShrinksTowardsTheMinimums) {
  LinearLayout& row = Box<LinearLayout>(root, Vec2(0), {}, Horizontal, 10);
  Node& a = Plain(row, {0, 50});
  // Minimum, preferred size and share of the surplus, in this order.
  a.Add<LayoutElement>(LayoutSize{50, 150, 1});
  Node& icon = Plain(row, {80, 80});
  Node& b = Plain(row, {0, 50});
  b.Add<LayoutElement>(LayoutSize{0, 200, 3});

  const struct {
    float width, a, b, start;
  } cases[] = {{850, 250, 500, 0}, {450, 150, 200, 0}, {300, 100, 100, 0}, {110, 50, 0, -20}};
  for (const auto& each : cases) {
    row.GetNode().SetSize({each.width, 100});
    RunFrames();
    EXPECT_TRUE(IsNear({a.Size().x, b.Size().x}, {each.a, each.b})) << each.width;
    EXPECT_TRUE(IsNear(CornerOf(icon), {each.start + each.a + 10, 10})) << each.width;
    EXPECT_TRUE(IsNear(icon.Size(), Vec2(80)));
  }
}

TEST_F(LayoutTest, NestedGroupsSettleInOneRebuildWithHeightsFollowingWidths) {
  LinearLayout& column = Box<LinearLayout>(root, {440, 0}, {}, Vertical, 10);
  column.SetPadding(LayoutPadding::All(20));
  column.SetExpandsChildren(Horizontal, true);
  column.GetNode().Add<SizeFitter>(FitMode::Unconstrained, FitMode::Preferred);
  Plain(column, Vec2(0)).Add<AspectRatioFitter>(AspectMode::WidthControlsHeight, 2);
  GridLayout& grid = Plain(column, Vec2(0)).Add<GridLayout>(Vec2(190, 100), Vec2(20));
  for (int i = 0; i < 3; ++i) Plain(grid, Vec2(0));

  Layouts::RebuildNow(column.GetNode());
  EXPECT_EQ(Layouts::Get().RebuildCount(), 1);
  // Padding leaves a width of 400, so the box of aspect 2 is 200 high. Two cells of 190 and their
  // gap fill the same width, and three cells then make two lines: 100 + 20 + 100.
  EXPECT_TRUE(IsNear(column.GetNode().Size(), {440, 20 + 200 + 10 + 220 + 20}));
  EXPECT_TRUE(IsNear(CornerOf(grid), {20, 230}));
  EXPECT_TRUE(IsNear(CornerOf(grid.GetNode().Child(2)), {0, 120}));

  grid.SetAlignsLastLine(true);
  RunFrames();
  // The lone cell of the last line is centred: (400 - 190) / 2 = 105.
  EXPECT_TRUE(IsNear(CornerOf(grid.GetNode().Child(2)), {105, 120}));
  grid.SetConstraint(GridConstraint::FixedRows, 3);
  RunFrames();
  // Three rows for three cells leave a single column, so the third starts below two cells and two
  // gaps.
  EXPECT_TRUE(IsNear(CornerOf(grid.GetNode().Child(2)), {105, 240}));
}

TEST_F(LayoutTest, FollowsEveryChangeOfItsChildren) {
  LinearLayout& row = Box<LinearLayout>(root, Vec2(0), {}, Horizontal);
  row.GetNode().Add<SizeFitter>(FitMode::Preferred, FitMode::Preferred);
  Node& first = Plain(row, Vec2(100));
  Node& second = Plain(row, Vec2(50));
  const auto width = [&] {
    RunFrames();
    return row.GetNode().Size().x;
  };
  EXPECT_EQ(width(), 150);
  second.SetSize(Vec2(70));
  EXPECT_EQ(width(), 170);
  second.Add<LayoutElement>().SetIgnoreLayout(true);
  EXPECT_EQ(width(), 100);
  second.Get<LayoutElement>().DestroyComponent();
  EXPECT_EQ(width(), 170);
  first.SetActive(false);
  EXPECT_EQ(width(), 70);

  row.SetActive(false);
  // Copied while the row is inactive, so the new child has to be noticed when the row comes back:
  // 70 + 70.
  second.Copy(row.GetNode());
  row.SetActive(true);
  EXPECT_EQ(width(), 140);
  second.Destroy();
  EXPECT_EQ(width(), 70);
}

TEST_F(LayoutTest, NeitherIdleFramesNorScaleAndRotationCauseOrSufferARebuild) {
  Node& card = Plain(Box<LinearLayout>(root, Vec2(500), {}, Vertical), Vec2(100));
  Node& icon = card.AddChild("icon");
  icon.Add<AspectRatioFitter>(AspectMode::FitInParent, 2);
  RunFrames();
  // Taken after the first frame, which settles the new layout and may count rebuilds of its own.
  const int64_t rebuilds = Layouts::Get().RebuildCount();
  card.SetScale(0.3f);
  card.SetRotation(15);
  RunFrames(5);
  EXPECT_EQ(Layouts::Get().RebuildCount(), rebuilds);

  card.SetSize({300, 60});
  RunFrames();
  // The height of 60 limits the icon, which at an aspect of 2 becomes 120 wide. The rebuild leaves
  // the card's scale and rotation alone.
  EXPECT_TRUE(IsNear(icon.Size(), {120, 60}));
  EXPECT_EQ(card.Scale(), Vec2(0.3f));
  EXPECT_EQ(card.Rotation(), 15);
}

}  // namespace
}  // namespace peel
