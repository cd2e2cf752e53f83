#pragma once

#include "core/enums.h"
#include "core/framework/scene_singleton.h"
#include "store/membership/popups/benefit_row.h"

namespace peel {

struct MembershipInfoRows;
namespace ui {
class PopupFrame;
}

/// Lists what a membership plan gives. The shop's plan info buttons open it.
class MembershipInfoPopupUI : public SceneSingleton<MembershipInfoPopupUI> {
 public:
  struct View {
    Ref<ui::PopupFrame> popup;
    BenefitRowView rowAds, rowBooster, rowPremium, rowDaily, rowMember;
  };

  static void AddTo(Node& parent);
  explicit MembershipInfoPopupUI(View view) : view(std::move(view)) {}

  void Show();
  void Hide();
  void SetAllAvailable(bool available);
  void SetAdsAvailable(bool available) { SetAvailable(view.rowAds, available); }
  void SetBoosterAvailable(bool available) { SetAvailable(view.rowBooster, available); }
  void SetPremiumAvailable(bool available) { SetAvailable(view.rowPremium, available); }
  void SetMemberAvailable(bool available) { SetAvailable(view.rowMember, available); }
  void SetDailyAvailable(bool available) { SetAvailable(view.rowDaily, available); }
  /// Every row off, then those on, and shows.
  void ShowRows(const MembershipInfoRows& rows);
  /// The same for what that plan gives.
  void ShowPlan(SubscriptionMembership plan);
  bool IsShowing() const;

 private:
  void OnWake() override;
  /// Gives the shop's plan info buttons this popup.
  void OnStart() override;
  static void SetAvailable(const BenefitRowView& row, bool available);

  View view;
};

}  // namespace peel
