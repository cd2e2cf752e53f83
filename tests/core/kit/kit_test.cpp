/*
 * Builds kit elements on simulated screens and checks what a player would meet: text that fits,
 * buttons that can be tapped, parts in their places and popups that open and close. The gallery
 * supplies whole pages, and smaller trees are built on the spot for exact sizes. Layout and
 * animation need frames, so tests run some before they measure.
 */
#include "core/kit/kit.h"

#include "core/kit/gallery.h"
#include "engine/render/graphics.h"
#include "engine/ui/inspection.h"
#include "support/ui_test.h"

namespace peel {
namespace {

class KitTest : public UiTest {
 protected:
  /// Checks what a player would notice under `screen`, and leaves a picture to look at.
  void Review(Node& screen, const std::string& name) {
    // Gives opening animations time to end; a popup is shown just before its review.
    RunSeconds(0.6);
    for (const auto& text : screen.FindAllInChildren<Text>()) {
      EXPECT_FALSE(text->Overflows()) << name << ": " << text->GetNode().Path();
    }
    for (const auto& button : screen.FindAllInChildren<Button>()) {
      // Works both ways: a live button that something covers fails, and so does a disabled one
      // that still takes taps.
      EXPECT_EQ(IsTappable(button->GetNode()), button->Interactable())
          << name << ": " << button->GetNode().Path();
    }
    files.Write(BuildPath("gallery/" + name + ".png"), Graphics::Get().Screenshot().EncodePng());
  }
};

TEST_F(KitTest, GalleryFitsEveryScreen) {
  for (const auto& [width, height] : {std::pair{540, 960}, {540, 1200}, {1280, 800}}) {
    Screen::Get().Resize(width, height);
    const std::string size = "-" + std::to_string(width) + "x" + std::to_string(height);
    for (const ui::Element& page : {gallery::Menu(), gallery::Result(), gallery::Controls()}) {
      Node& screen = page.Build(scene);
      Review(screen, screen.Name() + size);
      // A page left behind could cover the next one and take its taps.
      screen.DestroyNow();
    }
    Node& popup = gallery::OfferPopup(scene)->GetNode();
    popup.Get<ui::PopupFrame>().Show();
    // The decline button holds back at first, so it is revealed at once to be part of the review.
    ui::PartOf(popup, "buttonDecline").Get<ui::DelayedButton>().RevealAfter(0);
    Review(popup, popup.Name() + size);
    popup.DestroyNow();
  }
}

TEST_F(KitTest, ElementsGoWhereTheyAskToBe) {
  const auto box = [] { return ui::Shape(ui::palette::Ink); };
  // Rectangles are measured from the parent's centre with y upwards, so its edges lie at 500.
  // TopRight with {-10, -20} puts the upper corner at 490, 480 and the lower one 100 by 40 away,
  // at 390, 440. The row is 60 + 10 + 30 = 100 wide and as tall as its tallest child.
  const std::pair<ui::Element, Rect> cases[] = {
      {box(), {{-500, -500}, {500, 500}}},
      {box().Size(100, 40).At(ui::anchor::TopRight, {-10, -20}), {{390, 440}, {490, 480}}},
      {box().Size(100, 40).CenteredAt(ui::anchor::Left), {{-550, -20}, {-450, 20}}},
      {box().Fill({1, 2, 3, 4}).Pivot(ui::anchor::TopLeft), {{-499, -496}, {497, 498}}},
      {box().Height(50).Along(ui::anchor::Bottom, {10, 20}), {{-490, -480}, {490, -430}}},
      {ui::Stack{box().Size(60, 20), box().Size(20, 80)}, {{-30, -40}, {30, 40}}},
      {ui::Row{box().Size(60, 20), box().Size(30, 80)}.Gap(10).At(ui::anchor::BottomLeft),
       {{-500, -500}, {-400, -420}}},
  };
  Node& parent = ui::Stack().Size(1000, 1000).Build(root);
  for (const auto& [element, expected] : cases) {
    const Node& node = element.Build(parent);
    RunFrames();
    // Adding the local rectangle to the position cancels out the pivot, which differs between
    // cases.
    EXPECT_TRUE(IsNear(node.LocalPosition() + node.LocalRect().min, expected.min));
    EXPECT_TRUE(IsNear(node.LocalPosition() + node.LocalRect().max, expected.max));
  }
}

TEST_F(KitTest, ARibbonsBandMeetsItsTailsAtEverySize) {
  const auto bottom = [](const Node& node) {
    return node.LocalPosition().y + node.LocalRect().min.y;
  };
  Node& parent = ui::Stack().Size(1000, 1000).Build(root);
  for (const Vec2& size : {ui::RibbonSize, Vec2{580, 134}, Vec2{880, 230}}) {
    const Node& ribbon = ui::Ribbon("Title", ui::tone::Orange, size).Build(parent);
    RunFrames();
    EXPECT_TRUE(IsNear(ribbon.Size(), size));
    // The band first, then the two tails.
    const auto& parts = ribbon.Children();
    for (const size_t tail : {1, 2}) {
      EXPECT_NEAR(bottom(*parts[0]), bottom(*parts[tail]), 0.01f) << size.y;
    }
  }
}

TEST_F(KitTest, AColumnFollowsItsTextAndThenRests) {
  Ref<Text> text;
  const Node& column = ui::Column{ui::Body("Short").Into(text)}.Width(400).Build(root);
  RunFrames();
  const float oneLine = column.Size().y;
  text->SetText("Now it needs a second line");
  RunFrames();
  // The width is held at 400, so the text wraps and the column grows by exactly one line.
  EXPECT_FLOAT_EQ(column.Size().y, 2 * oneLine);

  const int64_t rebuilds = Layouts::Get().RebuildCount();
  // Setting the same text again must not cause a rebuild, or code that refreshes a label each
  // frame would lay it out each time.
  text->SetText("Now it needs a second line");
  RunFrames(3);
  EXPECT_EQ(Layouts::Get().RebuildCount(), rebuilds);
}

TEST_F(KitTest, AWrittenNameShrinksALittleBeforeItLosesItsEnd) {
  const std::string name = "DreamyBeaver";
  Ref<Text> text;
  Node& line = ui::Line(name, ui::style::Body).Verbatim().Width(2000).Into(text).Build(root);
  RunFrames();
  // Measured at a width of 2000, where nothing has to shrink.
  const float natural = text->Typeset().bounds.Width();

  // A tenth too wide: every letter stays, a little smaller.
  line.SetSize({natural * 0.9f, line.Size().y});
  RunFrames();
  EXPECT_LT(text->Typeset().fontSize, ui::style::Body.size);
  // One quad for each of the 12 letters means that none was cut.
  EXPECT_EQ(text->Typeset().quads.size(), name.size());

  // Twice too wide: it ends in an ellipsis within its width.
  line.SetSize({natural / 2, line.Size().y});
  RunFrames();
  EXPECT_LT(text->Typeset().quads.size(), name.size());
  EXPECT_LE(text->Typeset().bounds.Width(), natural / 2 + 1);
}

TEST_F(KitTest, APopupTooTallForTheScreenShrinksUntilItsRibbonAndCloseButtonShow) {
  for (const auto& [width, height] : {std::pair{540, 960}, {540, 1200}, {1280, 800}}) {
    Screen::Get().Resize(width, height);
    const Ref<ui::PopupFrame> popup =
        ui::Popup(scene, "tall", {.title = "Leaderboard", .closeButton = true},
                  ui::Shape(ui::palette::Sky).Size(800, 2000));
    popup->Show();
    RunSeconds(0.6);
    const Rect screen = Screen::Get().Area();
    for (const char* part : {"window", "ribbon", "buttonClose"}) {
      // Measured on the screen, so that any shrinking of the popup counts.
      const Rect shown = ScreenRectOf(ui::PartOf(popup->GetNode(), part));
      EXPECT_TRUE(screen.Contains(shown)) << width << "x" << height << ": " << part;
    }
    popup->GetNode().DestroyNow();
  }
}

TEST_F(KitTest, ACopiedButtonClicksOnceAndGreysByItself) {
  Ref<Image> originalFace;
  Node& original = ui::CloseButton().At(ui::anchor::Top).Into(originalFace).Build(root);
  Node& copy = original.Copy(root);
  copy.SetAnchoredPosition({0, -600});
  int sounds = 0;
  ButtonEx::onAnyClick.Connect(&copy, [&](Node&) { ++sounds; });

  // Two units inside the edge of the touch target, turned from canvas units into the screen units
  // that Tap takes.
  const float edgeOfTarget = (ui::TouchTarget / 2 - 2) * Canvas::ScaleFactor();
  Tap(MiddleOf(copy) + Vec2(edgeOfTarget, 0));
  copy.Get<Button>().SetInteractable(false);
  Tap(copy);
  // One sound from two taps: the copy answers once, not twice through handlers carried over, and
  // is silent when disabled.
  EXPECT_EQ(sounds, 1);

  RunSeconds(1);
  // The change of colour takes time; it must reach the copy's face and leave the original red.
  EXPECT_NEAR(ui::PartOf(copy, "face").Get<Image>().GetColor().g, ui::tone::Grey.face.g, 1e-4);
  EXPECT_EQ(originalFace->GetColor(), ui::tone::Red.face);
}

TEST_F(KitTest, APopupReopenedWhileClosingStillCallsBackAndStaysUp) {
  const Ref<ui::PopupFrame> popup = gallery::OfferPopup(scene);
  popup->Show();
  RunSeconds(0.5);
  int hides = 0;
  popup->Hide({popup.Get(), [&] { ++hides; }});
  // Two frames into the closing, the popup no longer takes taps. Reopening it must still run the
  // hide callback, once, and leave the overlay up.
  RunFrames(2);
  EXPECT_FALSE(IsTappable(popup->buttonClose->GetNode()));
  popup->Show();
  RunSeconds(0.5);
  EXPECT_EQ(hides, 1);
  EXPECT_TRUE(popup->overlay->IsActive());
  EXPECT_TRUE(IsTappable(popup->buttonClose->GetNode()));
}

TEST_F(KitTest, TabsAndThePickerAnswerTaps) {
  Node& screen = gallery::Controls().Build(scene);
  std::vector<int> chosen;
  ui::PartOf(screen, "boards").Get<ui::TabStrip>().onSelected.Connect(&screen, [&](int index) {
    chosen.push_back(index);
  });
  RunFrames();
  // The first tab is already selected and the second tap on tabFriends changes nothing, so one
  // index is reported: 2, counted from 0.
  for (const char* tab : {"tabGlobal", "tabFriends", "tabFriends"}) Tap(ui::PartOf(screen, tab));
  EXPECT_EQ(chosen, std::vector{2});

  Node& picker = ui::PartOf(screen, "book");
  Tap(picker);
  // The options need a frame after the tap before one of them can be chosen; at(1) is the second,
  // Harbour.
  RunFrames();
  Tap(ui::PartOf(picker, "options").FindAllInChildren<Button>().at(1));
  EXPECT_EQ(ui::PartOf(picker, "label").Get<Text>().GetText(), "Harbour");
}

}  // namespace
}  // namespace peel
