/*
 * Builds the shop's page as a tree of UI elements and collects refs to the nodes and components
 * that other code works on. Builder describes the page, and its Into calls point at fields of
 * Builder::window and Builder::cards, which are filled as the tree is built. BuildShopWindow then
 * runs the section fillers and copies the finished structs into ShopWindowUI and the returned
 * ShopView. That order matters, since the fillers and ShopWindowUI dereference the refs.
 * BuildShopOverlay puts the same window on a board over a level.
 */
#include "store/shop/shop_view.h"

#include "core/kit/kit.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text.h"
#include "store/cards/iap_pack.h"
#include "store/no_ads/shop_cards/no_ads_shop_cards.h"
#include "store/offer_group/offer_group_shop_item_activator.h"
#include "store/packs/store_packs.h"
#include "store/shop/dad_eduvodi_sale_tag.h"
#include "store/shop/shop_ab_tests.h"
#include "store/shop/shop_data.h"
#include "store/shop/shop_ui_controller.h"

namespace peel {
namespace {

using namespace ui;

constexpr float CardWidth = 320;
// Wide enough that the info button on its corner clears the widest badge.
constexpr float PlanWidth = 350;
// Both sides shrink alike, so section titles keep the ribbon's proportions at 70% of its size.
constexpr Vec2 TitleSize{RibbonSize.x * 0.7f, RibbonSize.y * 0.7f};
constexpr int BundleRows = 3;
/// Scrolling to a section brings this point of it to the top of the page.
constexpr Vec2 SectionAnchor = anchor::Top;
/// The shop's cards and overlay sit above the level's interface and its tutorials' overlays.
constexpr int OverlaySortingOrder = 10995;
// One above OverlaySortingOrder, so the board is drawn over the dimmer; both canvases share a
// sorting layer.
constexpr int ShopSortingOrder = 10996;

/// Fills in the window's parts as the elements are built.
struct Builder {
  // Sections and cards are indexed by the value of ShopSection. Into refers to these fields, so
  // the Builder has to stay in place until Build returns.
  ShopWindowUI::View window;
  ShopCards cards;

  // The outer column becomes the section and the content its "cards" node. With the two apart,
  // ShopWindowUI can hide the whole section by looking at what the inner node holds.
  Element Section(ShopSection section, Element content) {
    const auto index = static_cast<size_t>(section);
    return Column{content.Name("cards").Into(window.cards[index])}
        .Name(std::string(NameOf(section)))
        .Gap(space::Small)
        .Pivot(SectionAnchor)
        .Into(window.sections[index]);
  }

  // Makes the same pair of nodes as Section. The ribbon stays outside "cards", so the title is not
  // counted when ShowSection asks whether the section has anything in it.
  Element TitledSection(ShopSection section, std::string title, Element content,
                        std::optional<Element> beside = std::nullopt) {
    Element ribbon = Ribbon(std::move(title), tone::Orange, TitleSize).Name("textTitle");
    const Element heading = beside ? Element(Row{ribbon, *beside}.Gap(space::Small)) : ribbon;
    const auto index = static_cast<size_t>(section);
    return Column{heading, content.Name("cards").Into(window.cards[index])}
        .Name(std::string(NameOf(section)))
        .Gap(space::Small)
        .Pivot(SectionAnchor)
        .Into(window.sections[index]);
  }

  // Makes one card per entry, in the order of `data`, with names that count from 1: for the prefix
  // "keyPack", data[0] becomes "keyPack1". Each entry's pack is dereferenced, so it must not be
  // null.
  static Element Cards(const std::vector<ShopCardData>& data, std::vector<Ref<IAPPack>>& into,
                       const std::string& prefix, IAPPackCardLook look = {}) {
    Elements row;
    for (size_t i = 0; i < data.size(); ++i) {
      row.push_back(
          IAPPackCard(prefix + std::to_string(i + 1), *data[i].pack, data[i].location, look)
              .Into(into));
    }
    // This column becomes the section's "cards" node, so what a filler adds to it is stacked below
    // the row instead of lengthening it.
    return Column{Row(std::move(row)).Gap(space::Small)};
  }

  /// The remove-ads card beside the 30-day pass, under one title.
  Element NoAds() {
    const ShopData& data = ShopData::Get();
    const StorePacks& packs = StorePacks::Get();
    const IAPPackCardLook look{.rows = 0, .showRewardPopup = false};
    // Two packs at two locations make four cards. They start hidden, and BuildShopWindow passes
    // them to ShopABTestController.
    const auto card = [&](const char* name, const IAPPackSO* pack, const std::string& location,
                          Ref<IAPPack>& into) {
      return IAPPackCard(name, *pack, location, look).Hidden().Into(into);
    };
    const Element removeAds =
        Row{card("removeAdsA", packs.removeAdsPack, data.removeAdsLocation, cards.removeAdsA),
            card("removeAdsB", packs.removeAdsPack_B, data.removeAdsLocation, cards.removeAdsB),
            card("noAdsInSubscriptionA", packs.removeAdsPack, data.noAdsInSubscriptionLocation,
                 cards.noAdsInSubscriptionA),
            card("noAdsInSubscriptionB", packs.removeAdsPack_B, data.noAdsInSubscriptionLocation,
                 cards.noAdsInSubscriptionB)};
    // The 30-day section lies inside this section's cards, so hiding NoAds hides it too.
    return TitledSection(
        ShopSection::NoAds, "NO ADS",
        Column{Row{removeAds, PrepaidNoAds()}.Gap(space::Small).Align(anchor::Top)});
  }

  // Two packs again make four cards, a plain and a purple one of each, with a location for each
  // look. They start hidden and go to ShopPrepaidNoAdsABTestController.
  Element PrepaidNoAds() {
    const ShopData& data = ShopData::Get();
    const StorePacks& packs = StorePacks::Get();
    // The 30-day cards are the no-ads offers' own, with the time left and a way to extend it.
    const auto card = [&](const char* name, const IAPPackSO* pack, const std::string& location,
                          Ref<IAPPack>& into, bool isPurple) {
      return PrepaidNoAdsShopItemCard(name, *pack, location, isPurple).Hidden().Into(into);
    };
    return Section(
        ShopSection::PrepaidNoAds,
        Column{Row{card("prepaidNoAdsA", packs.prepaidNoAdsPack, data.prepaidNoAdsLocation,
                        cards.prepaidNoAdsA, false),
                   card("prepaidNoAdsB", packs.prepaidNoAdsPack_B, data.prepaidNoAdsLocation,
                        cards.prepaidNoAdsB, false),
                   card("purplePrepaidNoAdsA", packs.prepaidNoAdsPack,
                        data.purplePrepaidNoAdsLocation, cards.purplePrepaidNoAdsA, true),
                   card("purplePrepaidNoAdsB", packs.prepaidNoAdsPack_B,
                        data.purplePrepaidNoAdsLocation, cards.purplePrepaidNoAdsB, true)}});
  }

  // Put together without TitledSection because the title's Text must be kept: SetUpSections
  // changes it to "BOOSTERS" in the linear flow. The cards node holds whole sections, which
  // ShowIfAnyInside checks to decide whether this one shows.
  Element Bundles() {
    const ShopData& data = ShopData::Get();
    const IAPPackCardLook look{.rows = BundleRows, .width = CardWidth};
    const auto index = static_cast<size_t>(ShopSection::Bundles);
    return Column{
        Ribbon("BUNDLES", tone::Orange, TitleSize).Name("textTitle").Into(window.textBundleTitle),
        Column{Section(ShopSection::DefaultBundlePacks,
                       Cards(data.bundlePacks, cards.bundlePacks, "bundlePack", look)),
               Section(ShopSection::LinearFTUEBundlePacks,
                       Cards(data.boosterPacks, cards.boosterPacks, "boosterPack", look))}
            .Name("cards")
            .Into(window.cards[index])}
        .Name(std::string(NameOf(ShopSection::Bundles)))
        .Gap(space::Small)
        .Pivot(SectionAnchor)
        .Into(window.sections[index]);
  }

  Element KeyPacks() {
    const Element saleTag =
        Pill({Icon("alarm-clock", IconSize::Small),
              Line("", style::Body.Colored(palette::White)).Name("durationText")})
            .Name("dadEduvodiSaleTag")
            .Hidden()
            .Do([](Node& node) {
              // The lookup is by name, so it must match the Name given to the Line above. Do comes
              // before Into, which binds a ref to the component added here.
              node.Add<DadEduvodiSaleTag>(PartOf(node, "durationText").Get<Text>());
            })
            .Into(cards.dadEduvodiSaleTag);
    return TitledSection(ShopSection::KeyPacks, "KEYS",
                         Cards(ShopData::Get().keyPacks, cards.keyPacks, "keyPack"), saleTag);
  }

  /// The coins that real money buys, over the sections of those that keys or gems buy.
  Element MoneyPacks() {
    const auto index = static_cast<size_t>(ShopSection::MoneyPacks);
    const Element coins =
        Cards(ShopData::Get().moneyPacks, cards.moneyPacks, "moneyPack", {.isUsingKMB = true});
    // The three inner sections start without cards, and ShowSection keeps a section hidden while
    // its cards node is empty, so they depend on their fillers.
    return Column{
        Ribbon("COINS", tone::Orange, TitleSize).Name("textTitle"),
        Column{coins.Name("moneyPacks"), Section(ShopSection::DefaultMoneyPacks, Column{}),
               Section(ShopSection::LinearFTUEMoneyPacks, Column{}),
               Section(ShopSection::PermanentNoAdsMoneyPacks, Column{})}
            .Name("cards")
            .Into(window.cards[index])}
        .Name(std::string(NameOf(ShopSection::MoneyPacks)))
        .Gap(space::Small)
        .Pivot(SectionAnchor)
        .Into(window.sections[index]);
  }

  // Builds the frame, marker and badge for each plan, whichever one is held;
  // ShopWindowUI::SwitchSubscriptionTo turns them on and off afterwards.
  Element Plan(SubscriptionMembership membership, const ShopCardData& data) {
    // The slot is the enum value less one, so value 1 takes slot 0. A membership without a slot
    // makes at() throw std::out_of_range.
    ShopWindowUI::Plan& plan = window.plans.at(static_cast<size_t>(membership) - 1);
    const IAPPackCardLook look{
        .width = PlanWidth, .showRewardPopup = false, .showsPurchasedState = false};
    return Column{
        IAPPackCard(std::string("subscriptionPack") + data.pack->name, *data.pack, data.location,
                    look)
            .With(ShapeOutline(palette::Gold).Fill({-space::Tiny}).Name("frame").Into(plan.frame))
            .With(SymbolButton("buttonInfo", "info")
                      .Size(ButtonSize::Icon * 0.75f)
                      .CenteredAt(anchor::TopLeft)
                      .Into(plan.infoButton))
            .Do([&plan](Node& node) {
              // The buy button is part of the pack's card, so it can be looked up only once that
              // card's node exists. The badge goes under the button's parent, not the button
              // itself, and so stays visible when the held plan's button is hidden.
              Node& buy = PartOf(node, "buttonBuy");
              plan.subscribeButton = buy;
              plan.planButton = buy.Get<Button>();
              // In the place of the held plan's buy button, clear of the pack's own badge.
              Badge("ACTIVE", palette::Green)
                  .CenteredAt(anchor::Center)
                  .Name("activeRibbon")
                  .Into(plan.activeRibbon)
                  .Build(*buy.Parent());
            })
            .Into(plan.card),
        Pill({Line("", style::Body.Colored(palette::White)).Name("routineText")})
            .Into(plan.routineText),
        Row{Symbol("check", IconSize::Small, palette::Green), Line("Subscribed", style::Body)}
            .Name("subscribedMarker")
            .Into(plan.subscribedMarker),
    }
        .Gap(space::Tiny);
  }

  // Packs are matched to plans by position, so the data must list at least three, in the order
  // Weekly, Silver, Gold. IsSubscriptionSectionVisible measures the column around the three plans.
  Element Subscriptions() {
    const auto& plans = ShopData::Get().subscriptionPacks;
    return TitledSection(ShopSection::SubscriptionPacks, "MEMBERSHIPS",
                         Column{Row{Plan(SubscriptionMembership::Weekly, plans[0]),
                                    Plan(SubscriptionMembership::Silver, plans[1]),
                                    Plan(SubscriptionMembership::Gold, plans[2])}
                                    .Gap(space::Tiny)
                                    .Align(anchor::Top)
                                    .Name("rectSectionSubscriptionVisibility")
                                    .Into(window.rectSectionSubscriptionVisibility)});
  }

  // Sections appear down the page in the order given here. Card packs and daily offers begin as
  // empty columns for their fillers.
  Element Window() {
    const Element content =
        Column{NoAds(),
               Bundles(),
               TitledSection(ShopSection::GachaPacks, "CARD PACKS", Column{}),
               KeyPacks(),
               TitledSection(ShopSection::GemPacks, "GEMS",
                             Cards(ShopData::Get().gemPacks, cards.gemPacks, "gemPack")),
               MoneyPacks(),
               TitledSection(ShopSection::DailyOffer, "DAILY OFFERS", Column{}),
               Subscriptions()}
            .Name("contentShop")
            .Gap(space::Large)
            .Padding({space::Small, space::Large})
            .Into(window.content);
    return ScrollList("scrollRectShop", content).Fill().Into(window.scroll);
  }
};

// Must run after the build, which sets window.cards. A section without a filler is skipped; one
// with a filler has to be placed by Builder::Window, as its cards ref is dereferenced. The fillers
// get a shop whose view is not set yet, because SetView takes the result of this build.
void Fill(const ShopWindowUI::View& window, ShopUIController& shop, bool isInLevel) {
  for (int i = 0; i < ShopSectionCount; ++i) {
    const auto section = static_cast<ShopSection>(i);
    if (const ShopFiller* filler = ShopFillers::Find(section)) {
      (*filler)({section, *window.cards[static_cast<size_t>(i)], shop, isInLevel});
    }
  }
}

}  // namespace

// Includes cards that are hidden, so the result is not what the player sees at the moment.
// Membership cards are left out; ShopWindowUI::PlanCards returns those.
std::vector<Ref<IAPPack>> ShopCards::All() const {
  std::vector<Ref<IAPPack>> all;
  for (const auto* list : {&keyPacks, &gemPacks, &moneyPacks, &bundlePacks, &boosterPacks}) {
    all.insert(all.end(), list->begin(), list->end());
  }
  all.insert(all.end(), {removeAdsA, removeAdsB, noAdsInSubscriptionA, noAdsInSubscriptionB,
                         prepaidNoAdsA, prepaidNoAdsB, purplePrepaidNoAdsA, purplePrepaidNoAdsB});
  return all;
}

ShopView BuildShopWindow(Node& parent, ShopUIController& shop, bool isInLevel) {
  Builder builder;
  Node& node = builder.Window().Build(parent);
  Fill(builder.window, shop, isInLevel);
  OfferGroupShopItemActivator::AddTo(*builder.window.content);
  ShopView view;
  view.cards = builder.cards;
  // The component takes a copy, so refs filled in after this point would not reach it. Its OnWake
  // dereferences the plans' widgets.
  view.window = node.Add<ShopWindowUI>(builder.window);
  const ShopCards& cards = view.cards;
  node.Add<ShopABTestController>(cards.removeAdsA, cards.removeAdsB, cards.noAdsInSubscriptionA,
                                 cards.noAdsInSubscriptionB);
  node.Add<ShopPrepaidNoAdsABTestController>(cards.prepaidNoAdsA, cards.prepaidNoAdsB,
                                             cards.purplePrepaidNoAdsA, cards.purplePrepaidNoAdsB);
  return view;
}

ShopView BuildShopOverlay(Node& root, ShopUIController& shop) {
  Canvas& overlay = Canvas::Create(root, "ShopOverlay", CanvasMode::Camera, OverlaySortingOrder);
  Canvas& canvas = Canvas::Create(root, "ShopCanvas", CanvasMode::Camera, ShopSortingOrder);
  for (Canvas* each : {&overlay, &canvas}) each->SetSortingLayer(SortingLayer::NestedBook);
  Dimmer().Build(overlay.GetNode());

  // These are filled by the Build below, so windowParent can be dereferenced only after it.
  Ref<Node> board, windowParent;
  Ref<Button> buttonClose;
  InSafeArea({Stack{Shape(palette::Paper, radius::Large).Fill(),
                    Element("windowParent").Fill({0, RibbonSize.y, 0, 0}).Into(windowParent),
                    Ribbon("SHOP").Along(anchor::Top).Height(RibbonSize.y),
                    CloseButton()
                        .CenteredAt(anchor::TopRight, {-space::Medium, -space::Medium})
                        .Into(buttonClose)}
                  .Name("rectBoard")
                  .Fill({space::Small, space::Large, space::Small, space::Large})
                  .Blocking()
                  .Into(board)})
      .Build(canvas.GetNode());

  ShopView view = BuildShopWindow(*windowParent, shop, /*isInLevel=*/true);
  // The menu's view comes straight from BuildShopWindow and leaves these four unset, so code that
  // serves both shops must allow for empty refs.
  view.overlayCanvas = overlay;
  view.canvas = canvas;
  view.rectBoard = board;
  view.buttonClose = buttonClose;
  return view;
}

}  // namespace peel
