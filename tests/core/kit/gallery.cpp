/*
 * Builds three pages and a popup out of the kit's widgets, with fixed texts and amounts. The pages
 * share a frame made by Page and are returned as descriptions, which the caller builds under a
 * node. The popup is built at once under the parent it is given. Code that looks up parts relies
 * on the names given here.
 */
#include "core/kit/gallery.h"

#include "core/kit/kit.h"

namespace peel::gallery {

using namespace ui;

namespace {

Element TopBar() {
  return Row{IconButton("buttonSettings", "gear"), Spacer(), Counter("coins", "coin", "1.25K"),
             Counter("gems", "gem-stone", "40")}
      .Padding({space::Medium, space::Small})
      .Behind(Backdrop(palette::Paper))
      .Along(anchor::Top);
}

// Shows a level locked and grey, open, and done with a badge. Of these, the open one is wrapped in
// Tappable and has a name.
Element Levels() {
  return Column{
      Card({Icon("locked", IconSize::Large), Label("Level 4", style::Body.On(tone::Grey))},
           tone::Grey)
          .Size(380, 340),
      Tappable("level3", PictureFrame(IconSprite("house"), {520, 440}, "Level 3", tone::Orange)),
      PictureFrame(IconSprite("cityscape"), {300, 300}).With(DoneBadge()),
      PictureFrame(IconSprite("open-book"), {300, 300}).With(DoneBadge()),
  }
      .Padding(space::Medium);
}

// The backdrop stays outside InSafeArea and so can fill the whole canvas, while the children keep
// within the safe area.
Element Page(std::string name, Color ground, Elements children) {
  return ScreenCanvas(std::move(name), 0, {Backdrop(ground), InSafeArea(std::move(children))});
}

}  // namespace

Element Menu() {
  // Fill takes left, top, right and bottom insets: 192 leaves room for TopBar, and TabBarHeight +
  // 80 for the tabs below. SetSelected counts from 0, so 2 is tabHome.
  return Page("Menu", palette::Mist,
              {
                  Column{ScrollList("levels", Levels()), PrimaryButton("buttonPlay", "Play")}.Fill(
                      {0, 192, 0, TabBarHeight + 80}),
                  TopBar(),
                  Column{IconButton("buttonGift", "wrapped-gift", tone::Plum).With(Badge("2")),
                         IconButton("buttonHint", "light-bulb", tone::Plum).With(Badge("99+"))}
                      .At(anchor::TopRight, {-50, -260}),
                  Bubble({Caption("Complete<br><color=#237D38>LEVEL 2</color><br>to unlock")})
                      .At(anchor::Left, {30, 160}),
                  TabBar("tabs", {{"tabShop", "Shop", "shopping-bags"},
                                  {"tabCity", "City", "cityscape"},
                                  {"tabHome", "Home", "open-book"},
                                  {"tabCards", "Cards", "flower-playing-cards"},
                                  {"tabPremium", "Premium", "crown"}})
                      .Edit<TabStrip>([](TabStrip& strip) { strip.SetSelected(2); }),
              });
}

Element Result() {
  // CenteredAt puts an icon's middle on the frame's corner, so the icons stick out beyond the
  // picture.
  return Page("Result", palette::Night,
              {Column{
                  Ribbon("Completed!"),
                  Spacer(space::Tiny),
                  PictureFrame(IconSprite("house"), {860, 960}, "Hillside Farm")
                      .With(Icon("party-popper", IconSize::Large).CenteredAt(anchor::TopLeft))
                      .With(Icon("sparkles", IconSize::Large).CenteredAt(anchor::BottomRight))
                      .Rotate(2),
                  Pill({Icon("coin"), LightLabel("x250")}),
                  PrimaryButton("buttonNext", "Next"),
                  QuietButton("buttonMenu", "Back to the menu", palette::Paper),
              }});
}

Element Controls() {
  // Covers the disabled state: a check that goes through all buttons has to expect Interactable()
  // to be false here.
  const Element off =
      ColorButton("buttonOff", "Equipped", tone::Green).Edit<Button>([](Button& button) {
        button.SetInteractable(false);
      });
  return Page(
      "Controls", palette::Paper,
      {Column{
          Tabs("boards",
               {{"tabGlobal", "Global"}, {"tabLocal", "Local"}, {"tabFriends", "Friends"}}),
          Panel({Setting("Sound", Switch("sound", true)), Setting("Vibration", Switch("vibration")),
                 Setting("Remember me", CheckBox("remember", true)),
                 Setting("Volume", SliderBar("volume", 0.6f))}),
          Picker("book", {"Farm", "Harbour", "Forest", "Castle", "Beach"}).Stretch(),
          InputField("name", "Enter your name").Stretch(),
          ProgressBar("progress", 7 / 16.0f).Stretch().Edit<Text>([](Text& text) {
            // Label and fill are set separately and must be kept in step. The fill is 7 / 16.0f
            // because integer division would give 0.
            text.SetText("7 / 16");
          }),
          Row{PriceButton("buttonBuy", "1,200", "coin"), off},
          Row{PriceButton("buttonStore", "€4.99", {}, tone::Orange).Size(ButtonSize::Small),
              ColorButton("buttonLong", "Restore purchases", tone::Plum),
              SymbolButton("buttonBack", "left"), SymbolButton("buttonInfo", "info", tone::Gold)},
          Row{Symbol("no-ads", 170), Heading("∞ 25 <sprite=0/> Žofia Юля"),
              Body("<size=9>A name that is far too long").Verbatim().Width(240)},
          ScrollStrip("prizes", Row(Repeat(6,
                                           [](int i) {
                                             // The index runs from 0 to 5, so the cells read x1 to
                                             // x6.
                                             return RewardCell(IconSprite("star"),
                                                               "x" + std::to_string(i + 1));
                                           })))
              .Height(RewardCellSize.y),
      }
           .Gap(space::Small)
           .Width(1100)});
}

// The caller shows the popup through the returned frame. Its decline button is a DelayedButton,
// whose appearance can be brought forward with RevealAfter.
Ref<PopupFrame> OfferPopup(Node& parent) {
  return Popup(
      parent, "Offer", {.title = "Out of hearts", .closeButton = true},
      Column{
          Stack{Rays(520), Icon("broken-heart", IconSize::Hero)},
          Body("Watch a short video to carry on where you left off, and take these along."),
          Panel({Grid(3, RewardCellSize,
                      {RewardCell(IconSprite("coin"), "x1.5K"), RewardCell(IconSprite("key"), "x2"),
                       RewardCell(IconSprite("compass"), "x3").With(Badge("NEW"))})}),
          VideoButton("buttonAccept", "Continue"),
          DeclineButton("buttonDecline", "No, thanks"),
      });
}

}  // namespace peel::gallery
