/*
 * Describes the calendar window as a tree of elements, builds it and hands its parts to
 * AdventCalendarUI. The refs named by Into point at real nodes only after Build, so the component
 * that uses them is added last. The layout and the wiring of the purchase card are settled here,
 * while showing, hiding and claiming are left to the calendar.
 */
#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "core/widgets/bubbles/bubble_ui.h"
#include "events/advent/advent_calendar_ui.h"
#include "events/advent/advent_controller.h"
#include "events/advent/advent_floating_ui.h"
#include "events/advent/advent_reward_pop_up_ui.h"
#include "events/advent/milestones/milestone_ui.h"
#include "store/cards/iap_pack.h"
#include "store/packs/iap_pack_so.h"
#include "store/packs/store_packs.h"

namespace peel {
namespace {

using namespace ui;

constexpr int Columns = 6;
constexpr float PanelWidth = 1100;
// Six cells have five gaps between them, hence Columns - 1. The purchase card takes the same
// width, so it lines up with the grid.
constexpr float GridWidth = Columns * AdventDateUI::Size.x + (Columns - 1) * space::Tiny;
constexpr const char* PurchaseLocation = "advent_calendar";
/// The bar's full width is a full tree.
constexpr float BarPoints = 24;

/// The offer to open every day at once, on one line.
Element PurchaseSection(AdventCalendarUI::View& view) {
  // The pack is dereferenced here and its address goes into the card's options, so it must be set
  // and must outlive the card.
  const IAPPackSO& pack = *StorePacks::Get().unlockAdventPack;
  const Element words =
      Column{
          Line(pack.name, style::Heading).Name("titleText"),
          // It wraps in the room that the picture and the price leave it, within the card.
          Caption("Open every day of the calendar now").Name("goInfo").Stretch().Into(view.goInfo)}
          .Gap(0)
          .Grow();
  const Element row = Row{Picture(pack.IconItem(), Vec2(IconSize::Large * 0.7f)), words,
                          PriceButton("buttonPurchase", "Loading...")
                              .Size(ButtonSize::Small)
                              .Add<ImageShineEffect>()
                              .Into(view.buttonPurchase)}
                          .Gap(space::Small);
  return Card({row})
      .Name("goSectionPurchase")
      .Width(GridWidth)
      .Into(view.goSectionPurchase)
      .Do([&pack, &view](Node& node) {
        // Parts are found by the names given above, so a name changed there must change here too.
        Node& buy = PartOf(node, "buttonPurchase");
        IAPPack::View parts{.priceText = *buy.FindInChildren<Text>(Search::IncludeInactive),
                            .titleText = PartOf(node, "titleText").Get<Text>(),
                            .shine = buy.Get<ImageShineEffect>(),
                            .buyButton = buy.Get<Button>()};
        auto& card = node.Add<IAPPack>(
            std::move(parts), IAPPack::Extras{},
            IAPPack::Options{.pack = &pack, .purchaseLocation = PurchaseLocation});
        buy.Get<Button>().onClick.Connect(&card, &IAPPack::BuyPack);
        view.unlockAdventPack = card;
      });
}

// Needs an existing AdventController, whose checkpoints go to the bar. calendarPanel starts empty
// and BuildCells adds the days, so 24 of them fill four rows of six.
Element Window(AdventCalendarUI::View& view) {
  const Element paper =
      Panel(
          {AdventCountdown("adventFloatingInCalendar").Into(view.adventFloatingInCalendar),
           Grid(Columns, AdventDateUI::Size)
               .Gap(space::Tiny)
               .Name("calendarPanel")
               .Into(view.calendarPanel),
           AdventMilestoneBar("milestoneUI", AdventController::Instance()->Checkpoints(), BarPoints)
               .Into(view.milestoneUI),
           PurchaseSection(view),
           PrimaryButton("buttonCollect", "Collect").Into(view.buttonCollect)},
          palette::Paper)
          .Gap(space::Small)
          .Padding({space::Medium, space::Large + space::Medium, space::Medium, space::Medium})
          .Width(PanelWidth);
  // The close button hangs on the panel but has its own ref, because the calendar keeps it hidden
  // while today's gift waits.
  return paper.With(Ribbon("Advent Calendar", tone::Green).CenteredAt(anchor::Top, {0, 20}))
      .With(CloseButton().CenteredAt(anchor::TopRight, {-30, -30}).Into(view.buttonClose))
      .Name("goWholePanel")
      .Into(view.goWholePanel);
}

}  // namespace

// The calendar's constructor stores a copy of the view, so adding it before Build would keep empty
// refs.
AdventCalendarUI& AdventCalendarUI::AddTo(Node& parent, Ref<AdventFloatingUI> adventFloatingUI) {
  View view;
  ScreenCanvas("AdventCalendar", SortingOrder,
               {Dimmer().Name("imageOverlay").Blocking().Into(view.imageOverlay),
                InSafeArea({Window(view), TimedBubble("bubbleUI").Into(view.bubbleUI)})})
      .Into(view.canvas)
      .Build(parent);
  AdventRewardPopUpUI& popup = AdventRewardPopUpUI::AddTo(parent);
  return view.canvas->GetNode().Add<AdventCalendarUI>(view, popup, adventFloatingUI);
}

}  // namespace peel
