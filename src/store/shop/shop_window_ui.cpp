/*
 * Decides which shop sections show and how the three membership plans look, working on nodes that
 * were built beforehand. OnWake puts the page in a neutral state with no plan held, and
 * SetUpSections then arranges it for the player's flow. A section shows only if its cards node has
 * children, so the fillers must have run by then. Sections that contain others are settled last,
 * from the state of their children.
 */
#include "store/shop/shop_window_ui.h"

#include "core/player/user_data.h"
#include "core/util/screen_utils.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/text.h"
#include "shell/application/feature_flags.h"

namespace peel {
namespace {

constexpr std::array Plans{SubscriptionMembership::Weekly, SubscriptionMembership::Silver,
                           SubscriptionMembership::Gold};

// Maps plan value 1 to slot 0, as the builder does. A value of 0 would wrap around to a huge
// index, which at() in PlanOf rejects by throwing.
size_t PlanIndex(SubscriptionMembership plan) { return static_cast<size_t>(plan) - 1; }

}  // namespace

// Tiers are compared by order, so a higher plan keeps the rows of the lower ones: Silver gets ads,
// booster, premium and member, but not daily.
MembershipInfoRows InfoRowsOf(SubscriptionMembership plan) {
  const bool isSilver = plan >= SubscriptionMembership::Silver;
  return {.ads = plan >= SubscriptionMembership::Weekly,
          .booster = plan >= SubscriptionMembership::Weekly,
          .premium = isSilver,
          .member = isSilver,
          .daily = plan >= SubscriptionMembership::Gold};
}

void ShopWindowUI::OnWake() {
  // Gives SectionKeyPacks a node to return before SetUpSections has chosen between keys and gems.
  activeKeyGemSection = view.sections[Index(ShopSection::KeyPacks)];
  for (SubscriptionMembership plan : Plans) {
    const Plan& widgets = PlanOf(plan);
    // ShowPlanInfo calls the popup callback directly, so a button must not be clickable before
    // there is one. SetMembershipInfoPopup has to come after this, or its buttons would be hidden
    // again.
    widgets.infoButton->GetNode().SetActive(false);
    widgets.infoButton->onClick.Connect(this, [this, plan] { ShowPlanInfo(plan); });
  }
  SwitchSubscriptionTo(SubscriptionMembership::NonMembership);
}

Node& ShopWindowUI::Section(ShopSection section) const { return *view.sections[Index(section)]; }

Node& ShopWindowUI::Cards(ShopSection section) const { return *view.cards[Index(section)]; }

ScrollView& ShopWindowUI::Scroll() const { return *view.scroll; }

const ShopWindowUI::Plan& ShopWindowUI::PlanOf(SubscriptionMembership plan) const {
  return view.plans.at(PlanIndex(plan));
}

std::vector<Ref<IAPPack>> ShopWindowUI::PlanCards() const {
  return {view.plans[0].card, view.plans[1].card, view.plans[2].card};
}

// Sets each widget both ways, so it can be called again on any change of plan. With Silver held,
// Silver gets the frame, marker and badge and loses its buy button, while Weekly and Gold read
// "CHANGE PLAN". With no membership, Weekly reads "/week" and the other two "/month", in white.
void ShopWindowUI::SwitchSubscriptionTo(SubscriptionMembership held) {
  for (SubscriptionMembership plan : Plans) {
    const Plan& widgets = PlanOf(plan);
    const bool isHeld = plan == held;
    const bool isOther = held != SubscriptionMembership::NonMembership && !isHeld;
    widgets.frame->SetActive(isHeld);
    widgets.subscribeButton->SetActive(!isHeld);
    widgets.subscribedMarker->SetActive(isHeld);
    widgets.activeRibbon->SetActive(isHeld);
    widgets.planButton->SetInteractable(!isHeld);
    widgets.routineText->SetText(isOther                                  ? "CHANGE PLAN"
                                 : plan == SubscriptionMembership::Weekly ? "/week"
                                                                          : "/month");
    widgets.routineText->SetColor(isOther ? colorChangePlan : Color::White());
  }
}

bool ShopWindowUI::IsSubscriptionSectionVisible() const {
  const Node& rect = *view.rectSectionSubscriptionVisibility;
  const Canvas* canvas = rect.FindInParents<Canvas>();
  return !IsFullyHiddenFrom(rect, canvas ? canvas->GetCamera() : nullptr);
}

// An empty callback hides the info buttons again.
void ShopWindowUI::SetMembershipInfoPopup(Callback<const MembershipInfoRows&> show) {
  membershipInfoPopup = std::move(show);
  for (SubscriptionMembership plan : Plans) {
    PlanOf(plan).infoButton->GetNode().SetActive(static_cast<bool>(membershipInfoPopup));
  }
}

void ShopWindowUI::ShowPlanInfo(SubscriptionMembership plan) {
  membershipInfoPopup(InfoRowsOf(plan));
}

void ShopWindowUI::ShowSection(ShopSection section, bool show) const {
  Node& node = Section(section);
  node.SetActive(show && Cards(section).ChildCount() > 0);
}

void ShopWindowUI::SetUpSections() {
  const bool isLinear = UserData::IsLinearFtueEnabled();
  ShowSection(ShopSection::SubscriptionPacks, FeatureFlags::IsSubscriptionEnabled());
  ShowSection(ShopSection::GemPacks, isLinear);
  ShowSection(ShopSection::LinearFTUEMoneyPacks, isLinear);
  ShowSection(ShopSection::LinearFTUEBundlePacks, isLinear);
  ShowSection(ShopSection::KeyPacks, !isLinear);
  ShowSection(ShopSection::DefaultMoneyPacks, !isLinear);
  ShowSection(ShopSection::DefaultBundlePacks, !isLinear);
  ShowSection(ShopSection::PermanentNoAdsMoneyPacks, false);
  ShowSection(ShopSection::DailyOffer,
              FeatureFlags::GetMetaIntroMode() == MetaIntroMode::GachaEarly);
  activeKeyGemSection =
      view.sections[Index(isLinear ? ShopSection::GemPacks : ShopSection::KeyPacks)];
  view.textBundleTitle->SetText(isLinear ? "BOOSTERS" : "BUNDLES");
  // Comes after the inner bundle sections are set, because it reads whether they are active.
  ShowIfAnyInside(ShopSection::Bundles, true);
}

// Looks at direct children of the cards node, whether or not they are sections themselves.
void ShopWindowUI::ShowIfAnyInside(ShopSection parent, bool show) const {
  bool isAnyShown = false;
  for (const auto& child : Cards(parent).Children()) isAnyShown |= child->IsActive();
  Section(parent).SetActive(show && isAnyShown);
}

// Call it after SetUpSections, which hides the permanent no-ads section. Passing the money
// section's present state keeps it hidden if it was hidden before.
void ShopWindowUI::ShowPermanentNoAdsMoney() {
  ShowSection(ShopSection::DefaultMoneyPacks, false);
  ShowSection(ShopSection::LinearFTUEMoneyPacks, false);
  ShowSection(ShopSection::PermanentNoAdsMoneyPacks, true);
  ShowIfAnyInside(ShopSection::MoneyPacks, Section(ShopSection::MoneyPacks).IsActive());
}

}  // namespace peel
