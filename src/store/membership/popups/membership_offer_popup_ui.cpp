/*
 * Builds and runs a tabbed popup that sells three plans, with one card and one set of benefit rows
 * shared by the tabs and a separate tab button and buy group for each plan. AddTo builds the nodes
 * and attaches a store pack to each buy group; OnWake wires the signals and OnStart then sets the
 * packs. Show and SelectTab both go through ApplyTab, which changes texts and buttons at once and
 * leaves the card and rows to SwitchCard and SwitchBenefits. The static table of looks and the
 * array of plan views share one order, on which the lookups by plan depend.
 */
#include "store/membership/popups/membership_offer_popup_ui.h"

#include <fmt/core.h>

#include "core/animation/tween_sequences.h"
#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "engine/base/json_reader.h"
#include "shell/app_controller.h"
#include "store/cards/iap_pack.h"
#include "store/membership/membership_controller.h"
#include "store/shop/shop_window_ui.h"

namespace peel {
namespace {

using namespace ui;
using enum SubscriptionMembership;

/// How each plan looks on the popup.
struct PlanLook {
  SubscriptionMembership plan;
  const char* name;
  const char* header;
  const char* title;
  const char* renewal;
  Tone tone;
  const char* medal;
};

// The order must follow the enum's values, because LookOf uses the plan's value minus one as the
// index. AddTo also pairs entry i with view.plans[i], so a reordered row would put one plan's name
// and price on another's tab.
const PlanLook Looks[] = {
    {Weekly, "Weekly", "Weekly Pass", "No ads for a week", "Renews every week", tone::Sky,
     "3rd-place-medal"},
    {Silver, "Silver", "Silver Club", "Books every month", "Renews every month", tone::Plum,
     "2nd-place-medal"},
    {Gold, "Gold", "Gold Club", "Everything, all month", "Renews every month", tone::Orange,
     "1st-place-medal"},
};

const PlanLook& LookOf(SubscriptionMembership plan) {
  // NonMembership has no entry of its own and takes Weekly's.
  return Looks[static_cast<size_t>(plan == NonMembership ? Weekly : plan) - 1];
}

constexpr float TabWidth = 300;
constexpr float SelectorMargin = 16;
constexpr float CardHeight = 300;
constexpr float MedalSize = 230;
constexpr float PurchaseGroupHeight = 250;
constexpr Color InactiveLabel = palette::SoftInk;

Element PlanTab(const PlanLook& look, MembershipOfferPopupUI::PlanView& plan) {
  // The outer stack has the ring's size even while the ring is hidden, so choosing a tab does not
  // shift its neighbours. With a margin of 16 on each side, a button 300 wide sits in a stack 332
  // wide. The ring's corner radius grows by the same margin to run evenly around the button.
  const Vec2 size{TabWidth, ButtonSize::Medium.y};
  return Stack{
      ShapeOutline(look.tone.lip, radius::Medium + SelectorMargin)
          .Size(size + Vec2(2 * SelectorMargin))
          .Name("selector")
          .Hidden()
          .Into(plan.selector),
      ColorButton(std::string("button") + look.name, look.name, look.tone)
          .Size(size)
          .Into(plan.button)
          .With(Badge("Yours", palette::Green).Name("purchased").Hidden().Into(plan.purchased))}
      .Size(size + Vec2(2 * SelectorMargin));
}

// The medal and the empty title are only placeholders until ApplyTab fills them in, and both
// ribbons stay hidden until SwitchCard picks one or neither. The finished element is recorded
// twice, as the shine effect to play and as the node to scale.
Element PlanCard(MembershipOfferPopupUI::View& view) {
  const Element ribbons = Stack{Badge("Best seller", palette::Plum)
                                    .Name("ribbonSilver")
                                    .CenteredAt(anchor::Top)
                                    .Hidden()
                                    .Into(view.ribbonSilver),
                                Badge("Best value", palette::Red)
                                    .Name("ribbonGold")
                                    .CenteredAt(anchor::Top)
                                    .Hidden()
                                    .Into(view.ribbonGold)}
                              .Fill();
  return Card({Row{Icon("3rd-place-medal", MedalSize).Name("imageCard").Into(view.imageCard),
                   Title("").Name("textTitle").AlignLeft().Grow().Into(view.textTitle)}
                   .Gap(space::Medium)
                   // The title shrinks to its room, which keeps clear of the card's right edge.
                   .Padding({0, 0, space::Medium, 0})
                   .Stretch()},
              tone::White)
      .With(ribbons)
      .Name("card")
      .Height(CardHeight)
      .Stretch()
      .Add<ImageShineEffect>()
      .Into(view.shine)
      .Into(view.card);
}

Element PurchaseGroup(const PlanLook& look, MembershipOfferPopupUI::PlanView& plan,
                      IAPPackOffer::View& card) {
  // The price starts empty. The button and its price text go into the pack's view, which AddTo
  // later passes to the IAPPack of this plan. The groups lie on top of each other in one stack, so
  // they start hidden and ApplyTab turns on the chosen one.
  return Column{PriceButton(std::string("buttonBuy") + look.name, "")
                    .Size(ButtonSize::Large)
                    .Into(card.buyButton)
                    .Into(card.priceText),
                Caption(std::string(look.renewal) + ". Stop any time in the store.")}
      .Gap(space::Tiny)
      .Name(std::string("purchaseGroup") + look.name)
      .Hidden()
      .Into(plan.purchaseGroup);
}

}  // namespace

void MembershipOfferPopupUI::AddTo(Node& parent) {
  View view;
  std::array<IAPPackOffer::View, 3> cards;
  Elements tabs, groups;
  for (size_t i = 0; i < 3; ++i) {
    tabs.push_back(PlanTab(Looks[i], view.plans[i]));
    groups.push_back(PurchaseGroup(Looks[i], view.plans[i], cards[i]));
  }
  // Receives the references of the row that looks the same on each tab. They are dropped when
  // AddTo ends, since SwitchBenefits changes only the other three rows.
  BenefitRowView always;
  const Element benefits =
      Column{
          BenefitRow("rowNoAds", Symbol("no-ads", IconSize::Medium), "No ads, a daily booster",
                     always),
          BenefitRow("rowPremium", Icon("books"), "Premium books", view.rowPremium),
          BenefitRow("rowMember", Icon("crown"), "A members' book each month", view.rowMember),
          BenefitRow("rowDaily", Icon("tear-off-calendar"), "Every daily challenge", view.rowDaily)}
          .Gap(space::Tiny)
          .Stretch();
  view.popup = Popup(parent, "MembershipOfferPopup",
                     {.title = "Memberships", .tone = tone::Plum, .closeButton = true},
                     Column{Row(tabs).Gap(0), PlanCard(view), benefits,
                            Stack(groups).Height(PurchaseGroupHeight).Stretch()}
                         .Gap(space::Medium));
  const JsonReader data = JsonReader::LoadContent("store/memberships.json");
  const std::string location = data["offerPopup"]["purchaseLocation"].Text();
  // A second loop, after Popup, because each pack component is added to the node of its purchase
  // group.
  for (size_t i = 0; i < 3; ++i) {
    const IAPPackSO* pack = AppController::GetIAPSubscriptionPackSO(Looks[i].plan);
    // A missing pack stops the setup here with the plan's name, so no IAPPack is made with a null
    // pack.
    if (!pack) throw DataError(fmt::format("The store sells no {} membership", Looks[i].name));
    view.plans[i].card = view.plans[i].purchaseGroup->Add<IAPPack>(
        cards[i], IAPPack::Extras{}, IAPPack::Options{.pack = pack, .purchaseLocation = location});
  }
  view.popup->GetNode().Add<MembershipOfferPopupUI>(std::move(view));
}

MembershipOfferPopupUI::PlanView& MembershipOfferPopupUI::PlanOf(SubscriptionMembership plan) {
  // Uses the same index rule as LookOf, so a plan's look and its view match. The reference points
  // into this component's own view.
  return view.plans[static_cast<size_t>(plan == NonMembership ? Weekly : plan) - 1];
}

void MembershipOfferPopupUI::OnWake() {
  PopupFrame& popup = *view.popup;
  popup.overlay->SetActive(false);
  popup.window->SetActive(false);
  popup.buttonClose->SetActive(false);
  popup.buttonClose->SetInteractable(false);
  popup.buttonClose->onClick.Connect(this, &MembershipOfferPopupUI::Hide);

  PlanOf(Weekly).button->onClick.Connect(this, &MembershipOfferPopupUI::ButtonWeekly_OnClicked);
  PlanOf(Silver).button->onClick.Connect(this, &MembershipOfferPopupUI::ButtonSilver_OnClicked);
  PlanOf(Gold).button->onClick.Connect(this, &MembershipOfferPopupUI::ButtonGold_OnClicked);
  PlanOf(Weekly).card->onPurchased.Connect(this, &MembershipOfferPopupUI::IAPWeekly_OnPurchased);
  PlanOf(Silver).card->onPurchased.Connect(this, &MembershipOfferPopupUI::IAPSilver_OnPurchased);
  PlanOf(Gold).card->onPurchased.Connect(this, &MembershipOfferPopupUI::IAPGold_OnPurchased);
  // A pack that is set as purchased leads to the same handler as a fresh purchase. The handler
  // only places the badge, so it does no harm if both signals arrive for one plan.
  PlanOf(Weekly).card->onSetAsPurchased.Connect(this,
                                                &MembershipOfferPopupUI::IAPWeekly_OnPurchased);
  PlanOf(Silver).card->onSetAsPurchased.Connect(this,
                                                &MembershipOfferPopupUI::IAPSilver_OnPurchased);
  PlanOf(Gold).card->onSetAsPurchased.Connect(this, &MembershipOfferPopupUI::IAPGold_OnPurchased);
  for (PlanView& plan : view.plans) {
    // The chosen tab takes no tap, yet keeps its colour under its ring.
    plan.button->GetNode().Get<ButtonLook>().SetGreysOut(false);
    // The callback copies this reference, because the loop variable is gone by the time the button
    // is tapped.
    const Ref<IAPPack> card = plan.card;
    plan.purchaseGroup->FindInChildren<Button>()->onClick.Connect(this,
                                                                  [card] { card->BuyPack(); });
  }
}

void MembershipOfferPopupUI::OnStart() {
  // This waits for OnStart so that the handlers connected in OnWake are already there if setting a
  // pack raises a signal.
  for (PlanView& plan : view.plans) plan.card->SetPack();
}

void MembershipOfferPopupUI::Show(SubscriptionMembership tab) {
  // Tests and sets the flag in one step. A second call while the popup is open changes nothing,
  // not even the tab.
  if (std::exchange(isShowing, true)) return;
  // The tab is stored here and applied directly below, not through SelectTab, which returns early
  // when the tab is the current one. Reopening on Gold after closing on Gold would otherwise
  // refresh nothing.
  currentSubscriptionType = tab;
  view.shine->Play();
  PopupFrame& popup = *view.popup;
  popup.group->SetInteractable(true);
  popup.overlay->SetActive(true);
  TweenShortcuts::FadeIn(popup.overlay, DimmerOpacity, PopOutSeconds);
  TweenShortcuts::ScaleIn(popup.window, PopInSeconds);
  const Ref<Button> close = popup.buttonClose;
  close->SetInteractable(false);
  // The button starts growing when the window has finished, and takes taps only when it is fully
  // grown: two times PopInSeconds after the call.
  TweenShortcuts::ScaleIn(close, PopInSeconds).Delay(PopInSeconds).OnComplete([close] {
    close->SetInteractable(true);
  });

  ApplyTab(tab, /*animate=*/false);
  // The held plan is asked for at each opening, so the badge follows changes made while the popup
  // was closed. If the answer is NonMembership, no entry matches and all three badges go off.
  const SubscriptionMembership held =
      MembershipController::Instance()->LatestSubscriptionMembership();
  for (const PlanLook& look : Looks) PlanOf(look.plan).purchased->SetActive(look.plan == held);
}

void MembershipOfferPopupUI::SelectTab(SubscriptionMembership tab) {
  // Without this check a repeated call for the current tab would play the card's animation again.
  if (tab == currentSubscriptionType) return;
  currentSubscriptionType = tab;
  ApplyTab(tab, /*animate=*/true);
}

void MembershipOfferPopupUI::ApplyTab(SubscriptionMembership tab, bool animate) {
  const PlanLook& look = LookOf(tab);
  view.popup->title->SetText(look.header);
  view.textTitle->SetText(look.title);
  view.textTitle->SetColor(look.tone.outline);
  // Each pass sets both states, so the previous tab is cleared without being remembered. For
  // Silver, the Silver button stops taking taps and its ring and buy group go on, while the Weekly
  // and Gold buttons take taps again and lose theirs.
  for (const PlanLook& each : Looks) {
    PlanView& plan = PlanOf(each.plan);
    plan.button->SetInteractable(each.plan != tab);
    plan.selector->SetActive(each.plan == tab);
    plan.purchaseGroup->SetActive(each.plan == tab);
  }
  SwitchCard(tab, animate);
  SwitchBenefits(tab, animate);
}

void MembershipOfferPopupUI::SwitchCard(SubscriptionMembership tab, bool animate) {
  const float outSeconds = animate ? PopOutSeconds : 0;
  const float inSeconds = animate ? PopInSeconds : 0;
  const Ref<Node> card = view.card;
  // Captures the tab by value because in the animated case it runs later, after this method has
  // returned. Weekly gets no ribbon.
  const auto dress = [this, tab] {
    view.imageCard->SetSprite(IconSprite(LookOf(tab).medal));
    view.ribbonSilver->SetActive(tab == Silver);
    view.ribbonGold->SetActive(tab == Gold);
  };
  // A sequence still under way is dropped first. Tapping Silver and then Gold while the card is
  // shrinking would otherwise let Silver's callback dress the card after Gold was chosen.
  TweenSequences::Clear(cardSequence);
  if (!animate) {
    dress();
    TweenShortcuts::StopTweens(card, false);
    // A sequence cut off midway may have left the card small, so the full scale is restored by
    // hand.
    card->SetScale(1);
    return;
  }
  // The new plan's picture goes on while the card is out of sight.
  TweenSequences::Initialize(cardSequence, this)
      .Append(TweenShortcuts::ScaleOut(card, outSeconds))
      .AppendCallback([card, dress, inSeconds] {
        dress();
        TweenShortcuts::ScaleIn(card, inSeconds);
      });
}

void MembershipOfferPopupUI::SwitchBenefits(SubscriptionMembership tab, bool animate) {
  const MembershipInfoRows benefits = InfoRowsOf(tab);
  const std::pair<BenefitRowView*, bool> rows[] = {{&view.rowPremium, benefits.premium},
                                                   {&view.rowMember, benefits.member},
                                                   {&view.rowDaily, benefits.daily}};
  for (const auto& [row, available] : rows) {
    // Must be read before the next line overwrites it, as the mark's active state is the only
    // record of what the row showed before.
    const bool wasAvailable = row->available->IsActive();
    row->available->SetActive(available);
    row->unavailable->SetActive(!available);
    row->label->SetColor(available ? palette::Ink : InactiveLabel);
    // Only a row whose state really changes is animated. A row available on both the old and the
    // new tab gets 0 and takes the immediate path below, as do all rows when the popup opens.
    const float seconds = animate && wasAvailable != available ? PopOutSeconds : 0;
    const Ref<Node> background = row->background;
    if (seconds > 0) {
      available ? TweenShortcuts::ScaleIn(background, seconds)
                : TweenShortcuts::ScaleOutDeactivate(background, seconds);
      continue;
    }
    // Settles the background even when the row did not change. If a first tap made it grow and a
    // second tap keeps the row available, it jumps to full size and does not stay at a partial
    // scale.
    TweenShortcuts::StopTweens(background, false);
    background->SetScale(1);
    background->SetActive(available);
  }
}

void MembershipOfferPopupUI::SetPurchased(SubscriptionMembership plan) {
  // Moves the badge without asking the membership controller. The badge goes off on the other two
  // tabs, so only one plan is marked.
  for (const PlanLook& look : Looks) PlanOf(look.plan).purchased->SetActive(look.plan == plan);
}

void MembershipOfferPopupUI::Hide() {
  // Does nothing unless the popup is open. The flag falls at once, so IsShowing is already false
  // while the nodes are still shrinking.
  if (!std::exchange(isShowing, false)) return;
  view.shine->Stop();
  PopupFrame& popup = *view.popup;
  // Taps are shut off before the closing tweens begin, so no tab or buy button reacts during them.
  // Show turns the group on again.
  popup.buttonClose->SetInteractable(false);
  popup.group->SetInteractable(false);
  TweenShortcuts::ScaleOutDeactivate(popup.buttonClose, PopOutSeconds);
  TweenShortcuts::FadeOutDeactivate(popup.overlay, PopOutSeconds);
  TweenShortcuts::ScaleOutDeactivate(popup.window, PopOutSeconds);
}

}  // namespace peel
