#pragma once

#include <array>
#include <string>

#include "core/enums.h"
#include "core/framework/scene_singleton.h"
#include "engine/tween/tween.h"
#include "store/membership/popups/benefit_row.h"

namespace peel {

class Button;
class IAPPack;
class Image;
class ImageShineEffect;
class Text;
namespace ui {
class PopupFrame;
}

/// Offers the three membership plans on tabs: what the chosen plan gives, and its price. The
/// level's ad break opens it.
class MembershipOfferPopupUI : public SceneSingleton<MembershipOfferPopupUI> {
 public:
  /// What belongs to one plan.
  struct PlanView {
    Ref<Button> button;
    /// A ring on the tab of the chosen plan.
    Ref<Node> selector;
    /// On the tab of the plan that the player holds.
    Ref<Node> purchased;
    /// The buy button.
    Ref<Node> purchaseGroup;
    Ref<IAPPack> card;
  };

  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<Text> textTitle;
    Ref<Node> card;
    Ref<Image> imageCard;
    Ref<Node> ribbonSilver, ribbonGold;
    Ref<ImageShineEffect> shine;
    BenefitRowView rowPremium, rowMember, rowDaily;
    /// Weekly, Silver, Gold.
    std::array<PlanView, 3> plans;
  };

  static void AddTo(Node& parent);
  explicit MembershipOfferPopupUI(View view) : view(std::move(view)) {}

  /// Opens on that plan's tab. Ignored while it shows.
  void Show(SubscriptionMembership tab);
  void Hide();
  bool IsShowing() const { return isShowing; }
  SubscriptionMembership CurrentSubscriptionType() const { return currentSubscriptionType; }

  void ButtonWeekly_OnClicked() { SelectTab(SubscriptionMembership::Weekly); }
  void ButtonSilver_OnClicked() { SelectTab(SubscriptionMembership::Silver); }
  void ButtonGold_OnClicked() { SelectTab(SubscriptionMembership::Gold); }
  void IAPWeekly_OnPurchased() { SetPurchased(SubscriptionMembership::Weekly); }
  void IAPSilver_OnPurchased() { SetPurchased(SubscriptionMembership::Silver); }
  void IAPGold_OnPurchased() { SetPurchased(SubscriptionMembership::Gold); }

 private:
  void OnWake() override;
  void OnStart() override;
  void SelectTab(SubscriptionMembership tab);
  /// Without animation at once, or with the card and the rows springing.
  void ApplyTab(SubscriptionMembership tab, bool animate);
  void SwitchCard(SubscriptionMembership tab, bool animate);
  void SwitchBenefits(SubscriptionMembership tab, bool animate);
  void SetPurchased(SubscriptionMembership plan);
  PlanView& PlanOf(SubscriptionMembership plan);

  View view;
  Sequence cardSequence;
  bool isShowing = false;
  SubscriptionMembership currentSubscriptionType = SubscriptionMembership::NonMembership;
};

}  // namespace peel
