/*
 * Drags, flings, wheels and taps a vertical list of buttons and checks where its content comes to
 * rest. The fixture stacks the buttons with a layout and lets a fitter size the content to 4000
 * units, which leaves 3000 to scroll. Two tests then put a second drag handler inside the list to
 * see which one moves.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/ui/clip.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/layout/fitters.h"
#include "engine/ui/layout/linear_layout.h"
#include "support/ui_test.h"

namespace peel {
namespace {

/// A view 1000 units long over ten buttons of 400.
class ScrollViewTest : public UiTest {
 protected:
  ScrollViewTest() {
    viewport.Add<Clip>();
    content.Add<LinearLayout>(Vertical);
    content.Add<SizeFitter>(FitMode::Preferred, FitMode::Preferred);
    for (int i = 0; i < 10; ++i) {
      Box<Touchable>(content, Vec2(400)).GetNode().Add<Button>().onClick.ConnectUnowned([this] {
        ++clicks;
      });
    }
    RunFrames();
  }
  // The content is pinned by its top edge, so this is 0 at the start of the list and grows to 3000
  // at its end.
  float Scrolled() const { return content.AnchoredPosition().y; }

  Node& viewport = Box<Touchable>(root, Vec2(1000)).GetNode();
  Node& content = viewport.AddChild("content", Anchoring::Pin({0.5f, 1}, Vec2(0)));
  ScrollView& view = viewport.Add<ScrollView>(content, Vertical);
  int clicks = 0;
};

TEST_F(ScrollViewTest, AFlingFromAButtonCoastsToRestAndClicksNothing) {
  Press(MiddleOf(viewport));
  // The first step of 10 pixels only begins the drag; the other nine move the content 20 units
  // each, which makes 180.
  Slide({0, 100}, 10);
  EXPECT_NEAR(Scrolled(), 180, 0.1f);
  EXPECT_FALSE(content.Child(1).Get<Button>().IsPressed());
  Release();
  EXPECT_GT(view.Velocity().y, 500);
  RunSeconds(5);
  EXPECT_GT(Scrolled(), 400);
  EXPECT_EQ(clicks, 0);

  int changes = 0;
  view.onValueChanged.ConnectUnowned([&](Vec2) { ++changes; });
  RunFrames(5);
  EXPECT_EQ(changes, 0);
  view.SetVelocity({0, 900});
  Tap(viewport);
  EXPECT_EQ(view.Velocity(), Vec2(0));
}

TEST_F(ScrollViewTest, ItsEndsStretchAndSpringBackOrHoldFast) {
  Press(MiddleOf(viewport));
  Slide({0, -300}, 10);
  // Past its end the list gives way by less than the finger moves, so the offset stays short of
  // 300.
  EXPECT_LT(Scrolled(), -100);
  EXPECT_GT(Scrolled(), -300);
  Release();
  RunSeconds(1);
  EXPECT_NEAR(Scrolled(), 0, 0.02f);

  view.SetVelocity({0, 30000});
  RunSeconds(2);
  EXPECT_NEAR(Scrolled(), 3000, 0.02f);
  view.SetMovement(ScrollMovement::Clamped);
  view.SetVelocity({0, 5000});
  RunFrames();
  EXPECT_NEAR(Scrolled(), 3000, 0.02f);
  EXPECT_EQ(view.Velocity(), Vec2(0));
}

TEST_F(ScrollViewTest, TheNormalisedPositionCountsItemsAddedThisFrameEvenAtZeroScale) {
  EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 1);
  viewport.SetScale(0);
  content.Child(0).Copy(content);
  // The eleventh item makes the content 4400 long and the range 3400, but no frame has laid it out
  // yet, so the setter has to count it by itself. Position 1 is the top, hence 0.25 leaves three
  // quarters of the range scrolled.
  view.SetVerticalNormalizedPosition(0.25f);
  RunFrames();
  EXPECT_FLOAT_EQ(Scrolled(), 3400 * 0.75f);
  EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 0.25f);
}

TEST_F(ScrollViewTest, AnItemOutOfSightIsReachedByWheelOrScrolledIntoView) {
  Node& item = content.Child(7);
  EXPECT_FALSE(IsVisibleOnScreen(item));
  ScrollIntoView(item);
  // Item 7 spans 2800 to 3200, and the least scroll that shows it whole puts its lower edge on the
  // view's: 3200 - 1000.
  EXPECT_NEAR(Scrolled(), 2200, 0.1f);
  Tap(TapPointOf(item).value());
  EXPECT_EQ(clicks, 1);

  Input::Get().QueueWheel(-100);
  Settle();
  EXPECT_NEAR(Scrolled(), 3000, 0.1f);
}

TEST_F(ScrollViewTest, AStripInsideTheListTakesOnlyTheDragsAlongIt) {
  Node& strip = content.Child(1).AddChild("strip", Anchoring::Fill());
  Node& chips = Box<Touchable>(strip, {2000, 400}).GetNode();
  // A rate of 0 keeps the strip from coasting after the release, so it stays at the dragged
  // distance: four steps of 20 units after the one that begins the drag.
  strip.Add<ScrollView>(chips, Horizontal).SetDecelerationRate(0);
  Press(MiddleOf(strip));
  Slide({50, 10}, 5);
  Release();
  EXPECT_TRUE(IsNear({chips.AnchoredPosition().x, Scrolled()}, {80, 0}));
  Press(MiddleOf(strip));
  Slide({10, 50}, 5);
  EXPECT_TRUE(IsNear({chips.AnchoredPosition().x, Scrolled()}, {80, 80}));
}

TEST_F(ScrollViewTest, ADragHandedOnByAChildEndsEvenIfTheChildGoes) {
  PointerTrigger& card = content.Child(1).Add<PointerTrigger>();
  card.onBeginDrag.Connect(&view, &ScrollView::OnBeginDrag);
  card.onDrag.Connect(&view, &ScrollView::OnDrag);
  card.onEndDrag.Connect(&view, &ScrollView::OnEndDrag);
  Press(MiddleOf(card));
  Slide({0, 50}, 5);
  EXPECT_NEAR(Scrolled(), 80, 0.1f);
  // The card took the drag and merely passes it on. The view must still learn of the end when the
  // card goes inactive, or it would stay in its dragging state.
  card.SetActive(false);
  Release();
  RunFrames();
  EXPECT_FALSE(view.IsDragging());
}

}  // namespace
}  // namespace peel
