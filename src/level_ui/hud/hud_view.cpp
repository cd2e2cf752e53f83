/*
 * Builds the in-game display as a tree of nodes and fills a HudView with references to the parts
 * that other classes drive. BuildHudView makes the camera canvas and passes one view through the
 * builders, which describe their parts as Elements and name with Into the field that each part
 * goes to. The nodes come into being when Build runs, so the view has to stay in place until then.
 * Parts that are not wanted at the start are built hidden rather than left out, so that their
 * references are there when they are needed.
 */
#include "level_ui/hud/hud_view.h"

#include "core/currency/panel_currency.h"
#include "core/kit/kit.h"
#include "economy/counters/key_currency_ui_controller.h"
#include "economy/counters/money_currency_ui_controller.h"
#include "economy/free_prize/free_prize_button.h"
#include "economy/welcome_gift/button_welcome_gift.h"
#include "level_ui/hearts/health_point_ui.h"
#include "level_ui/hud/button_city_notification.h"
#include "level_ui/hud/hud_board.h"
#include "level_ui/hud/hud_canvases.h"
#include "level_ui/hud/hud_weekly.h"
#include "level_ui/input/ui_touch_blocker.h"
#include "level_ui/powerups/powerup_ui.h"
#include "level_ui/tray/sticker_ui.h"
#include "store/no_ads/panel_no_ads_ui.h"

namespace peel {
namespace {

using namespace ui;

// The side bars and the hearts hang from the top bar's height, and the tray stands on the bottom
// bar's, so a change to either carries them along.
constexpr float TopBarHeight = 192;
constexpr float BottomBarHeight = 212;
constexpr float BoardHeight = 350;
constexpr float BarMargin = 30;
/// How far a bar's ground reaches past the safe area, to lie behind any notch or banner.
constexpr float Bleed = 600;

// The cards start 4 above the tray's foot and reach 280 of its 350. The caption is centred on the
// tray's top edge and comes down 46, to 304, which leaves 24 between them.
constexpr float CardRowHeight = 276;
constexpr float CaptionHeight = 92;
// The download button spans 34 to 178, which leaves 26 below the result button at 204.
// HudResultButtons takes these resting heights as the base for its slides.
constexpr Vec2 DownloadSize{400, 144};
constexpr float DownloadRestHeight = 34;
constexpr float ResultRestHeight = 204;

/// Has the level treat all of it as the tray, over which no sticker can be placed.
void MarkAsTray(Node& node) { node.SetLayerOfSubtree(Layer::Named("StickerBoard")); }

// Callers follow this with an Into for one of the view's canvases, so the lift has to come earlier
// in the chain.
Element Lifted(const Element& element, int sortingOrder) {
  return element.Do([sortingOrder](Node& node) { Canvas::Lift(node, sortingOrder); });
}

// ---- The bars at the top

Element TopBar(Element content) {
  // This first ground shows as a strip 6 high below the bar, because the paper drawn over it ends
  // at the bar's own lower edge.
  return Stack{Backdrop(palette::Edge).Fill({-Bleed, 0, -Bleed, -6}),
               Backdrop(palette::Paper).Fill({-Bleed, -Bleed, -Bleed, 0}),
               content.Fill({BarMargin, 0})}
      .Name("rectTopButtons")
      .Height(TopBarHeight)
      .Along(anchor::Top)
      .Add<UITouchBlocker>();
}

Element SideBar(std::string name, Vec2 corner, Elements children) {
  return Column(std::move(children))
      .Name(std::move(name))
      // As large as what it holds, so that it covers no more of the page than that.
      .At(corner, {0, -TopBarHeight})
      .Align(anchor::Top)
      .Padding({0, BarMargin})
      .Add<UITouchBlocker>();
}

Element UpperBars(std::string name, HudUpperBars& view, Element top, Elements left,
                  Elements right) {
  // The top bar comes last and so is drawn over the side bars, which pass behind it as HudSlider
  // moves them.
  return Stack{
      SideBar("rectLeftButtons", anchor::TopLeft, std::move(left)).Into(view.rectLeftButtons),
      SideBar("rectRightButtons", anchor::TopRight, std::move(right)).Into(view.rectRightButtons),
      TopBar(std::move(top)).Into(view.rectTopButtons),
  }
      .Name(std::move(name))
      .Fill()
      .Into(view.layoutGroup);
}

Element Cheats(HudButtonsView& view) {
  const auto cheat = [](std::string name, std::string label) {
    return ColorButton(std::move(name), std::move(label), tone::Ink).Size(ButtonSize::Icon);
  };
  return Column{cheat("buttonCheatZ", "3").Into(view.buttonCheatZ),
                cheat("buttonCheatX", "1").Into(view.buttonCheatX),
                cheat("buttonCheatC", "All").Into(view.buttonCheatC)}
      .Name("rectCheats")
      .Hidden();
}

// Each star counter fills two references from one node, its button and its currency panel. Both
// versions are built, with the second hidden, so changing over takes no building.
Element GeneralBars(HudView& view) {
  HudCountersView& counters = view.counters;
  const Element top = Row{
      IconButton("buttonHome", "house").Into(view.buttons.buttonHome),
      StarCounter("buttonFreePrize")
          .Into(counters.buttonFreePrize)
          .Into(counters.panelCurrencyStar),
      StarCounter("buttonFreePrizeV2")
          .Hidden()
          .Into(counters.buttonFreePrizeV2)
          .Into(counters.panelCurrencyStarV2),
      Spacer(),
      MoneyCounter().Hidden().Into(counters.moneyCurrencyUI),
      KeyCounter(),
  };
  // The right column holds nothing but must still be built: HudSlider measures its drop, and
  // ShowBars returns its tween.
  return UpperBars("generalLayoutGroup", view.bars.general, top.Gap(space::Tiny + 6),
                   {Cheats(view.buttons)}, {});
}

// These bars exist alongside the general ones, hence a separate field for their home button. Their
// side columns are empty, yet HudSlider::HideSides dereferences both when it is given this set.
Element WeeklyBars(HudView& view) {
  const Element top = Row{
      IconButton("buttonHome", "house").Into(view.buttons.buttonHomeWeekly),
      StarCounter("buttonFreePrizeV3", {.isTimeSimplified = true, .isVersion3 = true})
          .Into(view.counters.panelCurrencyStarV3),
      Spacer(),
      WeeklyScore(view.weekly),
      WeeklyTimer(view.weekly),
      WeeklyCombo(view.weekly),
  };
  return UpperBars("weeklyLayoutGroup", view.bars.weekly, top.Gap(space::Tiny), {}, {}).Hidden();
}

// Hidden at first, which HudSlider::HideSides takes as a sign to leave the hearts alone. ShowBars
// switches them on if asked to include them.
Element Hearts(HudView& view) {
  return Lifted(HeartsPanel(), HudCanvases::SortingIndex)
      .At(anchor::Top, {0, -TopBarHeight - space::Small})
      .Hidden()
      .Into(view.healthPointUI)
      .Into(view.canvases.healthPointUICanvas);
}

// ---- The tray and the bar below it

/// Shows its icon once the player can afford a building, and its dot when the city has news.
Element CityButton() {
  // The badge has to be added before the Do step, which looks it up by name. The name given to it
  // and the one passed to PartOf must stay the same.
  return IconButton("buttonCityNotification", "cityscape", tone::Green)
      .With(Badge("!").Name("iconNotif").Hidden())
      .Do([](Node& node) {
        node.Add<ButtonCityNotification>(
            ButtonCityNotification::View{.buttonCity = node.Get<Button>(),
                                         .iconCity = PartOf(node, "icon"),
                                         .iconNotif = PartOf(node, "iconNotif")});
      });
}

Element BottomBar(HudView& view) {
  HudButtonsView& buttons = view.buttons;
  HudPowerUpsView& powerUps = view.powerUps;
  const auto shop = [](std::string name) {
    return IconButton(std::move(name), "shopping-bags", tone::Orange);
  };
  constexpr float Drop = -4;
  // The ground reaches 600 past the bar to the left, to the right and below, but stops at its
  // upper edge, where the tray begins.
  return Stack{
      Backdrop(palette::Tray)
          .Name("backgroundBottom")
          .Fill({-Bleed, 0, -Bleed, -Bleed})
          .Do(MarkAsTray)
          .Into(buttons.backgroundBottom),
      // The welcome gift and the no-ads panel stand here, beside the power-ups, where the camera
      // keeps the page clear of the bar, rather than over the page.
      Row{shop("buttonShop").Into(buttons.buttonShop),
          shop("buttonShopFtue").Hidden().Into(buttons.buttonShopFtue),
          Element("rectSpecialItem").Size(ButtonSize::Icon).Hidden().Into(view.rectSpecialItem),
          WelcomeGiftButton().Into(buttons.buttonWelcomeGift)}
          .Gap(space::Tiny)
          .At(anchor::Left, {BarMargin, Drop}),
      Row{PowerupButton(PowerupType::Compass).Into(powerUps.powerUpCompass),
          PowerupButton(PowerupType::Hint).Into(powerUps.powerUpHint),
          PowerupButton(PowerupType::Bookmark)
              .Into(powerUps.powerUpBookmark)
              .Into(view.canvases.buttonBookmark)}
          .Gap(space::Medium)
          .At(anchor::Center, {0, Drop}),
      Row{PanelNoAdsUI::Build().Into(buttons.panelNoAdsUI),
          CityButton().Hidden().Into(buttons.buttonCityNotification)}
          .Gap(space::Tiny)
          .At(anchor::Right, {-BarMargin, Drop}),
  }
      .Name("rectBottomButtons")
      .Height(BottomBarHeight)
      .Along(anchor::Bottom)
      .Add<UITouchBlocker>()
      .Into(view.bars.rectBottomButtons);
}

/// Sits on the tray's top edge.
Element Caption(std::string name, Elements children) {
  // Both captions take this same place, so one has to be hidden while the other shows.
  return Pill(std::move(children))
      .Name(std::move(name))
      .Gap(space::Tiny)
      .Height(CaptionHeight)
      .CenteredAt(anchor::Top);
}

Element CardRow(std::string name, std::vector<Ref<StickerUI>>& cards) {
  // Each card is added to the list as it is built, so the list ends up with HudBoard::CardCount
  // cards in the order of the row.
  return Row(Repeat(HudBoard::CardCount, [&cards](int) { return StickerCard().Into(cards); }))
      .Name(std::move(name))
      .Height(CardRowHeight)
      .Along(anchor::Bottom, {0, 4});
}

Element Board(HudView& hud) {
  HudBoardView& view = hud.board;
  constexpr TextStyle Light = style::Body.Colored(palette::White);
  constexpr float CaptionIcon = 56;
  // The sheet reaches 1 below the tray, over the edge of the bottom bar, so that no hairline opens
  // between them. The dummy row is laid out exactly like the real one and lies in the same place.
  const Element board = Stack{
      Sheet(palette::Tray).Fill({0, 0, 0, -1}).Blocking().Into(view.backgroundBoard),
      CardRow("content", view.stickerUIList).Into(view.content),
      CardRow("contentDummy", view.dummyStickerUIList).Hidden().Into(view.contentDummy),
      Caption("rectPlaced",
              {Icon("puzzle-piece", CaptionIcon).Name("iconTextPlaced").Into(view.iconTextPlaced),
               Icon("eyes", CaptionIcon).Name("iconTextFound").Hidden().Into(view.iconTextFound),
               Line("0", Light).Name("textCurrentPlaced").Into(view.textCurrentPlaced),
               Line("/", Light).Name("divider"),
               Line("0", Light).Name("textTargetPlaced").Into(view.textTargetPlaced)})
          .Into(view.rectPlaced),
      Caption("rectTapTheSticker", {Line("Find it and tap it", Light)})
          .Hidden()
          .Into(view.rectTapTheSticker),
  };
  // The whole subtree is marked as tray, so the cards and captions count as well as the sheet. The
  // bottom inset of 212 stands the tray on the bar.
  return Lifted(board, HudCanvases::BoardSortingIndex)
      .Name("boardUI")
      .Height(BoardHeight)
      .Along(anchor::Bottom, {0, 0, 0, BottomBarHeight})
      .Do(MarkAsTray)
      .Into(view.boardUI)
      .Into(hud.canvases.canvasBoardUI);
}

// ---- The finished page

Element Shadow(std::string name, float cornerRadius) {
  // Reaches 6 past each side, starts 6 below the top and ends 12 below the bottom. Behind the 560
  // by 100 saved panel it measures 572 by 106.
  return Shape(palette::Ink.WithAlpha(0.18f), cornerRadius)
      .Name(std::move(name))
      .Fill({-6, 6, -6, -12});
}

/// Puts `layer` behind a button's face, where it squashes with it.
Element::Step UnderButton(Element layer) {
  // The layer is built into the body after the face, which would put it in front, so it is then
  // moved to be the first sibling. It is captured by value because the step runs later, when the
  // button itself is built.
  return [layer](Node& button) { layer.Build(PartOf(button, "body")).SetAsFirstSibling(); };
}

Elements ResultButtons(HudResultView& view) {
  constexpr Vec2 SavedSize{560, 100};
  constexpr float Rim = 10;
  const Element saved =
      Pill({Line("", style::Body).Name("textSaved").Into(view.textSaved)}, palette::White);
  // The panel comes first, so both buttons are drawn over it. The buttons are laid out at their
  // resting places, which HudResultButtons::SetupResultButtons reads, while the panel's position
  // is replaced there.
  return {
      saved.Name("panelSaved")
          .Behind(Shadow("imageShadowPanelSaved", radius::Pill).Into(view.imageShadowPanelSaved))
          .Size(SavedSize)
          .At(anchor::Bottom)
          .Hidden()
          .Into(view.panelSaved),
      VideoButton("buttonDownload", "Save")
          .Do(UnderButton(Shadow("imageShadowButtonDownload", radius::Medium + 8)
                              .Into(view.imageShadowButtonDownload)))
          .Size(DownloadSize)
          .At(anchor::Bottom, {0, DownloadRestHeight})
          .Hidden()
          .Into(view.buttonDownload),
      // A die-cut rim sets it off from a green page.
      PrimaryButton("buttonResult", "Next")
          .Do(UnderButton(Shape(palette::White, radius::Large + Rim).Fill(-Rim)))
          .At(anchor::Bottom, {0, ResultRestHeight})
          .Hidden()
          .Into(view.buttonResult),
  };
}

}  // namespace

HudView BuildHudView(Node& parent) {
  HudView view;
  HudCanvasesView& canvases = view.canvases;
  canvases.canvas = Canvas::Create(parent, "InGameUI", CanvasMode::Camera);
  Node& root = canvases.canvas->GetNode();

  // Built into the root rather than the safe area, so that it covers the screen right to its
  // edges.
  Backdrop(palette::Night)
      .Name("resultOverlay")
      .Hidden()
      .Into(view.result.resultOverlay)
      .Build(root);
  // The result buttons join the canvas of the bars and come after them, so they are drawn on top
  // where the two overlap.
  const Element buttons = Stack{GeneralBars(view), WeeklyBars(view), BottomBar(view)}
                              .With(ResultButtons(view.result))
                              .Name("canvasInGameButton")
                              .Fill();
  InSafeArea({Hearts(view),
              Lifted(buttons, HudCanvases::SortingIndex).Into(canvases.canvasInGameButton),
              Board(view)})
      .Build(root);

  canvases.canvasOverlay = Canvas::Create(parent, "canvasOverlay");
  // This canvas lies over the display, and if it took touches it could swallow taps meant for the
  // buttons beneath.
  canvases.canvasOverlay->SetTakesTouches(false);
  return view;
}

}  // namespace peel
