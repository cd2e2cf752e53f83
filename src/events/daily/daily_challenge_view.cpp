/*
 * Builds the Daily tab's page as a tree of elements: the month header, weekday names and day grid
 * on one board, then the day's card beside the card that sells the month. Each builder returns an
 * Element and ties members of one shared DailyChallengeView to the nodes it describes.
 * AddDailyChallengeToMenu joins the pieces, builds them into real nodes and hands the filled view
 * to DailyChallengeUIController, which runs the page from then on. The order matters: describe,
 * build, then pass the view on.
 */
#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "engine/base/screen.h"
#include "events/daily/board_daily_challenge.h"
#include "events/daily/button_date_ui.h"
#include "events/daily/calendar_month.h"
#include "events/daily/daily_challenge_pop_up_ui.h"
#include "events/daily/daily_challenge_ui_controller.h"
#include "store/cards/iap_pack.h"
#include "store/cards/iap_pack_item.h"
#include "store/packs/store_packs.h"

namespace peel {
namespace {

using namespace ui;

constexpr const char* PurchaseLocation = "menu_shop";
constexpr float PageWidth = 1180;
constexpr float UnlockCardWidth = 380;
constexpr Vec2 CellSize{150, 148};
constexpr float WeekdaysHeight = 56;

// The title starts empty and is reached through view.textMonth. Its fixed width keeps the arrows
// in place whatever the length of the month's name.
Element MonthHeader(DailyChallengeView& view) {
  return Row{
      SymbolButton("buttonPrevMonth", "left").Into(view.buttonPrevMonth),
      Line("", style::Title).Name("textMonth").Width(620).Into(view.textMonth),
      SymbolButton("buttonNextMonth", "right").Into(view.buttonNextMonth),
  }
      .Gap(space::Medium);
}

// Labels take the width of a grid cell and, like the grid, no gap, so each name stands over its
// column: 7 x 150 = 1050, inside the page's 1180. The week begins on Sunday, so cells in the grid
// must count from Sunday too.
Element Weekdays() {
  // More names than Week would not compile, but fewer would leave null pointers at the end.
  static constexpr std::array<const char*, CalendarMonth::Week> Names{"Sun", "Mon", "Tue", "Wed",
                                                                      "Thu", "Fri", "Sat"};
  return Row(Repeat(CalendarMonth::Week,
                    [](int i) {
                      return Line(Names[i], style::Caption).Size(CellSize.x, WeekdaysHeight);
                    }))
      .Gap(0);
}

Element CalendarBoard(DailyChallengeView& view) {
  // No day cells are made here; the grid is handed over empty through view.goCalendar.
  const Element grid =
      Grid(CalendarMonth::Week, CellSize).Gap(0).Name("goCalendar").Into(view.goCalendar);
  return Stack{
      Shape(palette::Tray, radius::Large).Fill(),
      Column{MonthHeader(view), Weekdays(), grid}
          .Gap(space::Tiny)
          .At(anchor::Top, {0, -space::Medium}),
  }
      .Name("rectCalendarBoard")
      .Size(PageWidth, CalendarMonth::BoardSmall)
      .Into(view.rectCalendarBoard);
}

Element ActionButton(DailyChallengeView& view) {
  // The video icon sits inside the play face, so hiding goActionPlay hides the icon with it.
  const Element play = Row{Symbol("video", IconSize::Small).Name("goButtonActionIconAds"),
                           LightLabel("Play", style::Heading)}
                           .Name("goActionPlay");
  // Both faces share one Stack and only this one starts hidden, so a switch of face has to show
  // one and hide the other.
  const Element preview = LightLabel("View", style::Heading).Name("goActionPreview").Hidden();
  return ButtonWith("buttonAction", tone::Green, ButtonSize::Small, Stack{play, preview})
      .Add<ImageShineEffect>()
      .Into(view.buttonAction)
      .Into(view.shineButtonAction)
      .Part("goActionPlay", view.goActionPlay)
      .Part("goActionPreview", view.goActionPreview)
      .Part("goButtonActionIconAds", view.goButtonActionIconAds);
}

// The shop's card of a pack, stood on end to fit beside the day's card. It goes without the pack's
// picture, which says what the title says, so that its price stands above the fold beside the
// month on the smallest phone.
Element UnlockCard(DailyChallengeView& view) {
  // The pack must exist, since it is dereferenced here. The reference names the store's own
  // object, so the callback below may capture it and use it after this function has returned.
  const IAPPackSO& pack = *StorePacks::Get().unlockDailyPack;
  const float inner = UnlockCardWidth - 2 * space::Medium;
  // The price button and the "Owned" row share a Stack of fixed size, so swapping one for the
  // other does not move the rest of the card.
  const Element content = Column{
      Label("", style::Caption).Name("textUnlockAllTitle").Width(inner),
      Column{PackItem()}.Name("packItems").Gap(0),
      Stack{PriceButton("buttonBuy", "Loading...").Size(ButtonSize::Small).Add<ImageShineEffect>(),
            Row{Symbol("check", IconSize::Small, palette::Green), Line("Owned", style::Body)}
                .Name("purchased")
                .Hidden()}
          .Size(ButtonSize::Small),
  };
  return Card({content.Gap(space::Tiny)})
      .Name("iapPackUnlockAllDaily")
      .Width(UnlockCardWidth)
      .Part("textUnlockAllTitle", view.textUnlockAllTitle)
      .Do([&pack](Node& node) {
        // Parts are found by the names given above, so a renamed part has to be renamed here as
        // well.
        Node& buy = PartOf(node, "buttonBuy");
        IAPPack::View cardView{.priceText = *buy.FindInChildren<Text>(Search::IncludeInactive),
                               .titleText = PartOf(node, "textUnlockAllTitle").Get<Text>(),
                               .shine = buy.Get<ImageShineEffect>()};
        // Takes the first child of packItems, which relies on the column above holding its one
        // PackItem.
        cardView.packItems.push_back(
            PartOf(node, "packItems").Children().front()->Get<IAPPackItem>());
        IAPPack::Extras extras{.buttonBuy = buy.Get<Button>(),
                               .purchased = PartOf(node, "purchased")};
        // The shell grants the month and its keys; the calendar follows.
        auto& card = node.Add<IAPPack>(
            std::move(cardView), std::move(extras),
            IAPPack::Options{.pack = &pack, .purchaseLocation = PurchaseLocation});
        buy.Get<Button>().onClick.Connect(&card, &IAPPack::BuyPack);
      })
      .Into(view.iapPackUnlockAllDaily);
}

}  // namespace

void AddDailyChallengeToMenu(Node& root, Node& page) {
  DailyChallengeView view;
  // The two cards and the gap between them add up to PageWidth, which lines them up with the board
  // in portrait: 1180 - 380 leaves 800, less the gap.
  const float boardWidth = PageWidth - UnlockCardWidth - space::Small;
  const Element cards =
      Row{DailyBoard(boardWidth, ActionButton(view)).Into(view.boardDaily), UnlockCard(view)}
          .Gap(space::Small)
          .Align(anchor::Top);
  // A wide screen has the cards beside the month rather than under it.
  const Elements parts{CalendarBoard(view), cards};
  // Orientation is read once, while the page is built. Wrapping both branches in Element gives the
  // conditional a single type.
  const Element content =
      (Screen::Get().IsPortrait() ? Element(Column(parts)) : Element(Row(parts)))
          .Gap(space::Small)
          .Align(anchor::Top)
          .Name("content")
          .Into(view.content);
  // The elements refer to members of the local view, so Build has to run inside this function.
  Node& node =
      ScrollList("scrollDailyChallenge", content.Padding({0, space::Small})).Fill().Build(page);
  // The controller takes the view by value; adding it before Build would leave it with empty refs.
  node.Add<DailyChallengeUIController>(view);
  DailyChallengePopUpUI::AddTo(root);
}

}  // namespace peel
