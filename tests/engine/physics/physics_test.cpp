/*
 * Tests polygon overlap directly, then the contacts and point queries built on it. The fixture
 * puts a one-unit body in the hollow of a fixed cup, where their bounds overlap but their shapes
 * do not. The cup's listeners write "+name" and "-name" to a trace, which shows both the order and
 * the number of events.
 */
#include "engine/physics/physics.h"

#include "support/engine_test.h"

namespace peel {
namespace {

// A cup, 6 wide and high, whose hollow is the 2 by 4 at its top middle.
const Outline Cup{{0, 0}, {6, 0}, {6, 6}, {4, 6}, {4, 2}, {2, 2}, {2, 6}, {0, 6}};

Outline Box(Vec2 min, Vec2 max) { return {min, {max.x, min.y}, max, {min.x, max.y}}; }

TEST(Polygon, TouchesByItsTrueShape) {
  const struct {
    const char* name;
    std::vector<Outline> other;
    bool touches;
  } cases[] = {
      {"in the hollow", {Box({2.5, 3}, {3.5, 9})}, false},
      {"wholly inside", {Box({0.5, 0.5}, {1, 1})}, true},
      {"wholly around", {Box({-1, -1}, {7, 7})}, true},
      {"in a hole", {Box({-2, -2}, {8, 8}), Box({-1, -1}, {7, 7})}, false},
      {"crossing with no corner inside", {Box({-1, 4}, {7, 5})}, true},
      {"in line with an edge", {Box({7, 0}, {8, 6})}, false},
      {"empty", {{}}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(AreasTouch({&Cup, 1}, c.other), c.touches) << c.name;
}

class Colliders : public EngineTest {
 protected:
  Colliders() {
    piece.SetBody(true);
    piece.GetNode().SetLocalPosition({3, 4});
    slot.onContactBegan.ConnectUnowned([this](auto other) { trace += "+" + NameOf(other); });
    slot.onContactEnded.ConnectUnowned([this](auto other) { trace += "-" + NameOf(other); });
  }

  static std::string NameOf(Ref<PolygonCollider> collider) { return collider->GetNode().Name(); }
  PolygonCollider& AddSmall(std::string name) {
    return scene.AddChild(std::move(name)).Add<PolygonCollider>(Rect::FromCenter({0, 0}, {1, 1}));
  }

  PolygonCollider& slot = scene.AddChild("slot").Add<PolygonCollider>(std::vector<Outline>{Cup});
  PolygonCollider& piece = AddSmall("piece");
  std::string trace;
};

TEST_F(Colliders, APointQueryFollowsThePoseAndLeavesOutTheDisabled) {
  std::vector<Ref<PolygonCollider>> hits;
  Physics::Get().OverlapPoint({3, 4}, hits);
  EXPECT_EQ(hits, std::vector{Ref(piece)});

  // Doubling the width moves the hollow to x = 4 to 8, so the point now lies in the cup's left
  // wall. The reused vector must lose its earlier hit.
  slot.GetNode().SetScale({2, 1});
  EXPECT_EQ(slot.Bounds(), (Rect{{0, 0}, {12, 6}}));
  piece.SetEnabled(false);
  Physics::Get().OverlapPoint({3, 4}, hits);
  EXPECT_EQ(hits, std::vector{Ref(slot)});
}

TEST_F(Colliders, OneDestroyedByAListenerStillEndsItsOtherContacts) {
  PolygonCollider& first = AddSmall("first");
  PolygonCollider& second = AddSmall("second");
  piece.GetNode().SetLocalPosition({0, 0});
  RunFrames();
  int ended = 0;
  // Disabling the piece ends its contacts one after another. This listener destroys it partway
  // through, and the second collider must still hear of its end exactly once.
  first.onContactEnded.Connect(&first, [this](auto) { piece.GetNode().DestroyNow(); });
  second.onContactEnded.Connect(&second, [&ended](auto) { ++ended; });
  piece.SetEnabled(false);
  second.GetNode().SetLocalPosition({50, 0});
  RunFrames();
  EXPECT_EQ(ended, 1);
}

TEST_F(Colliders, ContactsNeedABodyAndEndOnLeavingDisablingOrDestruction) {
  AddSmall("scenery");
  RunFrames();
  // The positions are in the left wall, there again, in the hollow and in the right wall. Staying
  // put raises nothing.
  for (const float x : {1, 1, 3, 5}) {
    piece.GetNode().SetLocalPosition({x, 4});
    Physics::Get().SyncContacts();
  }
  EXPECT_EQ(std::exchange(trace, ""), "+piece-piece+piece");

  slot.SetEnabled(false);
  // Disabling ends the contact at once, without a frame.
  EXPECT_EQ(trace, "-piece");
  slot.SetEnabled(true);
  RunFrames();
  piece.GetNode().DestroyNow();
  EXPECT_EQ(trace, "-piece+piece-piece");
}

TEST_F(Colliders, AListenerMayDestroyWhatTouchedIt) {
  // The fixture's listener was connected first, so the name is in the trace before the node goes.
  slot.onContactBegan.ConnectUnowned([](auto other) { other->GetNode().DestroyNow(); });
  AddSmall("a").SetBody(true);
  AddSmall("b").SetBody(true);
  RunFrames(2);
  EXPECT_EQ(trace, "+a-a+b-b");
}

}  // namespace
}  // namespace peel
