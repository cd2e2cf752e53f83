/*
 * Checks how nodes pass poses and rectangles down the tree, and what a copy of a node takes along.
 * Poses are compared with a small tolerance since rotation rounds, and anchored rectangles
 * exactly.
 */
#include "engine/base/signal.h"
#include "support/engine_test.h"

namespace peel {
namespace {

using Nodes = EngineTest;

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_LT(Distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y;
}

TEST_F(Nodes, ReparentingKeepsTheWorldPoseUnlessToldOtherwise) {
  Node& turned = scene.AddChild("turned");
  turned.SetLocalPosition({10, 0});
  turned.SetRotation(90);
  turned.SetScale(2);
  Node& child = turned.AddChild("child");
  child.SetLocalPosition({1, 0});
  // The child's (1, 0) is doubled, turned to (0, 2) and added to (10, 0). Reading it before the
  // parent moves shows that a pose worked out earlier is not kept.
  ExpectNear(child.WorldPosition(), {10, 2});
  turned.SetLocalPosition({20, 0});
  ExpectNear(child.WorldPosition(), {20, 2});

  child.SetParent(scene);
  ExpectNear(child.ToWorld({1, 0}), {20, 4});
  child.SetParent(turned, Keep::LocalPose);
  ExpectNear(child.LocalPosition(), {20, 2});
  EXPECT_THROW(turned.SetParent(child), std::logic_error);
}

TEST_F(Nodes, AParentScaledToZeroPutsNoInfinityInItsChildren) {
  Node& hidden = scene.AddChild("hidden");
  hidden.SetScale(0);
  Node& child = scene.AddChild("child");
  child.SetLocalPosition({3, 4});
  child.SetParent(hidden);
  // No local position can reach (9, 9) under a scale of zero, so the child keeps its local (3, 4),
  // as the last check shows: (3, 4) + (1, 1) = (4, 5).
  child.SetWorldPosition({9, 9});
  hidden.SetScale(1);
  ExpectNear(child.ToWorld({1, 1}), {4, 5});
}

TEST_F(Nodes, AnchoredRectanglesFollowTheirParent) {
  Node& screen = scene.AddChild("screen", Anchoring::Pin({0, 0}, {100, 200}));
  Node& fill = screen.AddChild("fill", Anchoring::Fill(10));
  Node& corner = fill.AddChild("corner", Anchoring::Pin({1, 1}, {20, 20}, {-5, 0}));
  // The fill leaves 10 on each side, from (10, 10) to (90, 190). The corner hangs from its upper
  // right, 5 to the left, so it ends at (85, 190) and starts 20 lower on both axes.
  EXPECT_EQ(corner.WorldRect(), (Rect{{65, 170}, {85, 190}}));

  screen.SetSize({300, 400});
  EXPECT_EQ(fill.Size(), Vec2(280, 380));
  EXPECT_EQ(corner.WorldCorners()[1], Vec2(265, 390));

  corner.SetLocalPosition({0, 0});
  // Local positions count from the centre of the 280 x 380 parent, anchored ones from its upper
  // right corner, 140 and 190 away.
  EXPECT_EQ(corner.AnchoredPosition(), Vec2(-140, -190));
  fill.SetOffsets({1, 2}, {-3, -4});
  EXPECT_EQ(fill.WorldRect(), (Rect{{1, 2}, {297, 396}}));
}

TEST_F(Nodes, SiblingsCanBeReordered) {
  for (const char* name : {"a", "b", "c"}) scene.AddChild(name);
  scene.FindChild("c")->SetAsFirstSibling();
  scene.FindChild("a")->SetAsLastSibling();
  EXPECT_EQ(scene.Child(0).Name() + scene.Child(1).Name() + scene.Child(2).Name(), "cba");
}

struct Links : Component {
  std::vector<Ref<Node>> inner;
  Ref<Node> outer;
  Ref<Links> self;
  Signal<> onPoked;
  int wakes = 0;

  void OnWake() override { ++wakes; }
};

TEST_F(Nodes, ACopyPointsAtItsOwnPartsAndHasNoListeners) {
  Node& card = scene.AddChild("card");
  Links& links = card.Add<Links>();
  links.inner = {card.AddChild("face").AddChild("title")};
  links.outer = scene;
  links.self = links;
  links.onPoked.ConnectUnowned([] {});

  Node& copy = card.Copy(scene);
  const Links& copied = copy.Get<Links>();
  EXPECT_EQ(copied.inner[0], copy.FindChild("face/title"));
  EXPECT_NE(copied.inner[0], links.inner[0]);
  EXPECT_EQ(copied.self.Get(), &copied);
  EXPECT_EQ(copied.outer.Get(), &scene);
  EXPECT_FALSE(copied.onPoked.HasListeners());
  // The original had woken once, the count of 1 was copied with the other fields, and the copy's
  // own wake makes it 2.
  EXPECT_EQ(copied.wakes, 2);
}

TEST_F(Nodes, ACopyIsRefusedWholeWhenAComponentCannotBeCopied) {
  struct Unique : Component {
    // A member that cannot be copied makes the component so, which surfaces as an exception at run
    // time.
    std::unique_ptr<int> value;
  };
  Node& card = scene.AddChild("card");
  card.AddChild("face").Add<Unique>();
  EXPECT_THROW(card.Copy(scene), std::logic_error);
  EXPECT_EQ(scene.ChildCount(), 1);
}

}  // namespace
}  // namespace peel
