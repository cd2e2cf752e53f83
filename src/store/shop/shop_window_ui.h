#pragma once

#include <array>
#include <vector>

#include "core/enums.h"
#include "engine/base/callback.h"
#include "engine/base/color.h"
#include "engine/base/signal.h"
#include "engine/scene/component.h"
#include "store/shop/shop_sections.h"

namespace peel {

class Button;
class IAPPack;
class ScrollView;
class Text;

/// What a plan's info popup lists.
struct MembershipInfoRows {
  bool ads = false, booster = false, premium = false, member = false, daily = false;
  bool operator==(const MembershipInfoRows&) const = default;
};
/// Weekly brings no ads and boosters, Silver adds premium and member books, Gold daily challenges.
MembershipInfoRows InfoRowsOf(SubscriptionMembership plan);

/// The shop's page: its sections, the membership plans, and whether the player has seen those.
/// It sits on the shop's scroll view, in the menu's Shop page and over a level alike.
class ShopWindowUI : public Component {
 public:
  /// The widgets of one membership plan.
  struct Plan {
    Ref<IAPPack> card;
    Ref<Node> frame;
    Ref<Node> subscribeButton;
    Ref<Node> subscribedMarker;
    Ref<Node> activeRibbon;
    Ref<Button> planButton;
    Ref<Text> routineText;
    Ref<Button> infoButton;
  };

  struct View {
    Ref<ScrollView> scroll;
    Ref<Node> content;
    std::array<Ref<Node>, ShopSectionCount> sections;
    /// The column of cards in each section.
    std::array<Ref<Node>, ShopSectionCount> cards;
    Ref<Text> textBundleTitle;
    /// Its visibility decides whether the membership plans count as seen.
    Ref<Node> rectSectionSubscriptionVisibility;
    /// Weekly, Silver and Gold.
    std::array<Plan, 3> plans;
  };

  explicit ShopWindowUI(View view) : view(std::move(view)) {}

  /// Shows which plan the player holds, and offers the others.
  void SwitchSubscriptionTo(SubscriptionMembership plan);
  void SetSubscriptionToWeekly() { SwitchSubscriptionTo(SubscriptionMembership::Weekly); }
  void SetSubscriptionToSilver() { SwitchSubscriptionTo(SubscriptionMembership::Silver); }
  void SetSubscriptionToGold() { SwitchSubscriptionTo(SubscriptionMembership::Gold); }

  /// Kept as the analytics have always counted it: true unless the plans are wholly on screen.
  bool IsSubscriptionSectionVisible() const;
  bool IsSubscriptionSectionSeen() const { return isSubscriptionSectionSeen; }
  void SetSubscriptionSectionSeen() { isSubscriptionSectionSeen = true; }

  Node& Section(ShopSection section) const;
  Node& Cards(ShopSection section) const;
  /// The key or the gem section, whichever the player's flow sells.
  Node& SectionKeyPacks() const { return *activeKeyGemSection; }
  Node& Content() const { return *view.content; }
  ScrollView& Scroll() const;
  const Plan& PlanOf(SubscriptionMembership plan) const;
  std::vector<Ref<IAPPack>> PlanCards() const;

  /// Opens a plan's info popup. The info buttons stay hidden until one is given.
  void SetMembershipInfoPopup(Callback<const MembershipInfoRows&> show);

  /// Arranges the sections for the player's flow; the controller calls it as it starts.
  void SetUpSections();
  /// The money section of players who hold permanent no-ads.
  void ShowPermanentNoAdsMoney();
  /// Shows the money section, if it has something to sell in the player's flow.
  void ShowMoneyPacks(bool show) const { ShowIfAnyInside(ShopSection::MoneyPacks, show); }

  Signal<> OnWindowEnabled, OnWindowDisabled;
  /// The "CHANGE PLAN" colour.
  Color colorChangePlan = Color::Hex(0xFFED2A);

 protected:
  void OnWake() override;
  void OnEnable() override { OnWindowEnabled.Raise(); }
  void OnDisable() override { OnWindowDisabled.Raise(); }

 private:
  static size_t Index(ShopSection section) { return static_cast<size_t>(section); }
  void ShowPlanInfo(SubscriptionMembership plan);
  /// Shows a section unless it has no cards at all.
  void ShowSection(ShopSection section, bool show) const;
  /// Shows a section that holds others only while one of those shows.
  void ShowIfAnyInside(ShopSection parent, bool show) const;

  View view;
  Ref<Node> activeKeyGemSection;
  Callback<const MembershipInfoRows&> membershipInfoPopup;
  bool isSubscriptionSectionSeen = false;
};

}  // namespace peel
