/*
 * Sends simulated presses, slides and releases through the input layer and checks which node or
 * collider hears of them, and in what order. A target is a touchable box with the component under
 * test on the same node; spies write down the callbacks, and counted buttons raise the fixture's
 * click count. Slides are in screen pixels while box sizes are in canvas units, and the expected
 * values fit two units to a pixel. Steps within a test build on the state left by earlier ones, so
 * their order matters.
 */
#include "engine/physics/polygon_collider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/pointer_events.h"
#include "support/ui_test.h"

namespace peel {
namespace {

/// Writes down the events that reach it.
struct Spy : Component,
             PressHandler,
             ClickHandler,
             DragHandler,
             HoverHandler,
             ColliderPressHandler {
  void OnPointerEnter(const PointerEvent&) override { log += "enter "; }
  void OnPointerExit(const PointerEvent&) override { log += "exit "; }
  void OnPointerDown(const PointerEvent&) override { log += "down "; }
  void OnPointerUp(const PointerEvent&) override { log += "up "; }
  void OnPointerClick(const PointerEvent&) override { log += "click "; }
  void OnBeginDrag(const PointerEvent&) override { log += "begin "; }
  void OnDrag(const PointerEvent&) override { log += "drag "; }
  void OnEndDrag(const PointerEvent&) override { log += "end "; }
  void OnColliderEntered() override { log += "enter "; }
  void OnColliderExited() override { log += "exit "; }
  void OnColliderPressed() override { log += "down "; }
  void OnColliderReleased() override { log += "up "; }

  // Empties the log as it returns it, so each expectation covers just the events since the
  // previous call.
  std::string Take() { return std::exchange(log, {}); }
  std::string log;
};

class PointerTest : public UiTest {
 protected:
  template <class T>
  T& Target(Node& parent, Vec2 offset = Vec2(0)) {
    return Box<Touchable>(parent, Vec2(100), offset).GetNode().template Add<T>();
  }
  Button& CountedButton(Node& parent, Vec2 offset = Vec2(0)) {
    Button& button = Target<Button>(parent, offset);
    button.onClick.ConnectUnowned([this] { ++clicks; });
    return button;
  }

  int clicks = 0;
};

TEST_F(PointerTest, TheNodeThatTookThePressKeepsTheGesture) {
  Spy& card = Target<Spy>(root);
  Spy& other = Target<Spy>(root, {400, 0});
  Tap(card);
  EXPECT_EQ(card.Take(), "enter down up click exit ");

  Press(MiddleOf(card));
  // Five pixels start no drag; the next move does, and at 200 pixels, or 400 units, it ends on the
  // middle of the other box. That box hears only enter and exit, since the card keeps the gesture.
  Slide({5, 0});
  Slide({195, 0});
  Release();
  EXPECT_EQ(card.Take(), "enter down exit begin drag up end ");
  EXPECT_EQ(other.Take(), "enter exit ");

  Press(MiddleOf(card));
  Input::Get().QueueCancel();
  Settle();
  EXPECT_EQ(card.Take(), "enter down exit up ");
}

TEST_F(PointerTest, EachFingerHasItsOwnGesture) {
  Spy& left = Target<Spy>(root);
  Spy& right = Target<Spy>(root, {400, 0});
  Press(MiddleOf(left), 1);
  Press(MiddleOf(right), 2);
  Release(1);
  EXPECT_EQ(left.Take(), "enter down up click exit ");
  EXPECT_EQ(right.Take(), "enter down ");
  Release(2);
  EXPECT_EQ(right.Take(), "up click exit ");
}

TEST_F(PointerTest, AButtonAnswersOnlyWhenInteractableUncoveredAndReleasedOver) {
  CanvasGroup& group = Box<CanvasGroup>(root, Vec2(0));
  Button& button = CountedButton(group.GetNode());
  Press(MiddleOf(button));
  EXPECT_TRUE(button.IsPressed());
  Slide({100, 0});
  EXPECT_FALSE(button.IsPressed());
  Release();

  group.SetInteractable(false);
  Tap(button);
  EXPECT_FALSE(IsTappable(button.GetNode()));
  group.SetInteractable(true);

  Touchable& cover = Box<Touchable>(root, Vec2(300));
  Tap(button);
  EXPECT_FALSE(IsTappable(button.GetNode()));
  EXPECT_EQ(TouchTakerAt(MiddleOf(button)), &cover.GetNode());
  EXPECT_EQ(clicks, 0);

  // At 30 units the cover still hides the button's middle, so the tap has to go to a point that
  // TapPointOf finds on the free rim.
  cover.GetNode().SetSize(Vec2(30));
  Tap(TapPointOf(button.GetNode()).value());
  EXPECT_EQ(clicks, 1);
  button.GetNode().Get<Touchable>().SetMinTouchSize(Vec2(200));
  // 45 pixels are 90 units: outside the button's own half width of 50, yet inside the 100 that a
  // touch size of 200 gives.
  Tap(MiddleOf(button) + Vec2(45, 45));
  EXPECT_EQ(clicks, 2);
  // Scaled down, as a card beside the chosen one is, it still takes that size on the canvas.
  button.GetNode().SetScale(Vec2(0.25f));
  Tap(MiddleOf(button) + Vec2(45, 45));
  EXPECT_EQ(clicks, 3);
}

TEST_F(PointerTest, AHandlerMayDestroyItsNodeOrThrow) {
  PointerTrigger& trigger = Target<PointerTrigger>(root);
  // With steps of 5 pixels the drag begins partway, so the remaining moves and the release arrive
  // when the node is already gone.
  trigger.onBeginDrag.ConnectUnowned([&](const PointerEvent&) { trigger.GetNode().DestroyNow(); });
  Press(MiddleOf(trigger));
  Slide({20, 0}, 4);
  Release();

  Button& button = CountedButton(root);
  button.onClick.ConnectUnowned([] { throw std::runtime_error("broken"); });
  Tap(button);
  Tap(button);
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(TakeFaults().size(), 2u);
}

TEST_F(PointerTest, TheNearestColliderTakesAPressInTheWorld) {
  scene.AddChild("camera").Add<Camera>(5);
  const auto addSpy = [this](float depth) -> Spy& {
    Node& node = scene.AddChild("sticker");
    node.SetDepth(depth);
    node.Add<PolygonCollider>().SetBox(Rect{Vec2(-1), Vec2(1)});
    return node.Add<Spy>();
  };
  // Both boxes cover the centre of the screen, so depth alone decides: -1 wins over 0, and the
  // farther one hears nothing at all.
  Spy& nearer = addSpy(-1);
  Spy& farther = addSpy(0);
  Tap(Screen::Get().Area().Center());
  EXPECT_EQ(nearer.Take(), "enter down up exit ");
  Press(Screen::Get().Area().Center());
  Slide({200, 0});
  Release();
  EXPECT_EQ(nearer.Take(), "enter down exit up ");
  EXPECT_EQ(farther.Take(), "");
}

TEST_F(PointerTest, WhatTookEachTapIsKeptEvenWhenTheTapDestroyedIt) {
  const PointerEvents& events = PointerEvents::Get();
  Spy& card = Target<Spy>(root);
  // The label is touchable but handles nothing, so the press passes up to the card, and the card
  // is the node that the tap record names.
  Node& label = Box<Touchable>(card.GetNode(), Vec2(40)).GetNode();
  Tap(MiddleOf(label));
  EXPECT_EQ(events.LastTap().count, 1u);
  EXPECT_EQ(events.LastTap().node.Get(), &card.GetNode()) << "the label's control took it";

  Press(MiddleOf(card));
  Slide({200, 0});
  Release();
  EXPECT_EQ(events.LastTap().count, 1u) << "a drag is no tap";

  Button& button = CountedButton(root, {400, 0});
  // The tap record refers to the node without keeping it alive: the reference empties, and only
  // the count still shows that the tap was taken.
  button.onClick.ConnectUnowned([&button] { button.GetNode().DestroyNow(); });
  Tap(button);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(events.LastTap().count, 2u);
  EXPECT_FALSE(events.LastTap().node);

  scene.AddChild("camera").Add<Camera>(5);
  Node& sticker = scene.AddChild("sticker");
  sticker.Add<PolygonCollider>().SetBox(Rect{Vec2(-1), Vec2(1)});
  sticker.Add<Spy>();
  const Vec2 middle = Screen::Get().Area().Center();
  EXPECT_EQ(PointerEvents::Get().ColliderAt(middle), &sticker);
  Tap(middle);
  EXPECT_EQ(events.LastColliderPress().count, 1u);
  EXPECT_EQ(events.LastColliderPress().node.Get(), &sticker);
}

TEST_F(PointerTest, ACopiedToggleWorksItsOwnMark) {
  Node& original = Box<Touchable>(root, Vec2(100)).GetNode();
  original.Add<Toggle>(original.AddChild("mark"));
  // The copy lies over the original and takes the tap. Its toggle must refer to the copied mark; a
  // reference left on the original's child would switch the wrong one.
  Node& copy = original.Copy(root);
  Tap(copy);
  EXPECT_TRUE(copy.Get<Toggle>().IsOn() && copy.Child(0).IsActive());
  EXPECT_FALSE(original.Get<Toggle>().IsOn() || original.Child(0).IsActive());
}

TEST_F(PointerTest, ASliderFollowsTheFingerWithinItsRange) {
  Node& track = Box<Touchable>(root, {400, 50}).GetNode();
  Node& fill = track.AddChild("fill");
  Slider& slider = track.Add<Slider>(fill);
  slider.SetRange(10, 20);
  slider.SetWholeNumbers(true);
  // 38 pixels are 76 units left of the middle, so 124 of 400 along the track: 10 + 0.31 × 10 =
  // 13.1, rounded to 13. The fill follows the rounded value: 0.3 × 400 = 120.
  Press(MiddleOf(track) + Vec2(-38, 0));
  EXPECT_EQ(slider.Value(), 13);
  EXPECT_TRUE(IsNear(fill.Size(), {120, 50}));
  Slide({300, 100});
  EXPECT_EQ(slider.Value(), 20);
}

}  // namespace
}  // namespace peel
