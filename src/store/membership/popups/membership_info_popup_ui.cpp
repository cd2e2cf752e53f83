/*
 * Shows five benefit rows in a popup and switches each between an available and an unavailable
 * look. Once started, the component hands the shop window ShowRows as a callback, so control comes
 * from there with a set of flags, or through ShowPlan, which derives the flags from a plan.
 * ShowRows sets the rows before Show opens the frame, so the player does not see the rows of the
 * previous call.
 */
#include "store/membership/popups/membership_info_popup_ui.h"

#include "core/animation/tween_shortcuts.h"
#include "core/kit/kit.h"
#include "menus/layout/close_button.h"
#include "store/shop/shop_ui_controller.h"
#include "store/shop/shop_window_ui.h"

namespace peel {
namespace {

using namespace ui;

/// Above the shop, in a level as in the menu.
constexpr int SortingOrder = 11100;

}  // namespace

void MembershipInfoPopupUI::AddTo(Node& parent) {
  View view;
  // Each BenefitRow call is given its part of the view to fill, and the popup is added last. The
  // view can then move into the component as a whole.
  const Element rows =
      Column{
          BenefitRow("rowAds", Symbol("no-ads", IconSize::Medium), "No ads", view.rowAds),
          BenefitRow("rowBooster", Icon("light-bulb"), "A daily booster", view.rowBooster),
          BenefitRow("rowPremium", Icon("books"), "Premium books", view.rowPremium),
          BenefitRow("rowDaily", Icon("tear-off-calendar"), "Every daily challenge", view.rowDaily),
          BenefitRow("rowMember", Icon("crown"), "A members' book each month", view.rowMember)}
          .Gap(space::Tiny);
  view.popup = Popup(parent, "MembershipInfoPopup",
                     {.title = "Membership",
                      .tone = tone::Plum,
                      .closeButton = true,
                      .sortingOrder = SortingOrder},
                     rows.Stretch());
  view.popup->GetNode().Add<MembershipInfoPopupUI>(std::move(view));
}

void MembershipInfoPopupUI::OnWake() {
  view.popup->buttonClose->onClick.Connect(this, &MembershipInfoPopupUI::Hide);
}

void MembershipInfoPopupUI::OnStart() {
  const Ref<ShopUIController> shop = ShopUIController::Instance();
  if (!shop) return;
  shop->Window().SetMembershipInfoPopup({this, &MembershipInfoPopupUI::ShowRows});
}

void MembershipInfoPopupUI::Show() {
  PopupFrame& popup = *view.popup;
  popup.group->SetInteractable(true);
  popup.overlay->SetActive(true);
  TweenShortcuts::FadeIn(popup.overlay, DimmerOpacity, PopOutSeconds);
  WithdrawCloseButton(popup);
  const Ref<PopupFrame> frame = view.popup;
  // The close button grows in once the window has finished. The callback holds its own reference
  // to the frame, so it does not depend on this object.
  TweenShortcuts::ScaleIn(popup.window, PopInSeconds).OnComplete([frame] {
    ScaleInCloseButton(*frame);
  });
}

void MembershipInfoPopupUI::Hide() {
  PopupFrame& popup = *view.popup;
  // The opening tweens are stopped before the nodes go off, so a popup closed halfway through does
  // not keep on fading or growing.
  KillOwnTweens(popup.overlay);
  KillTweens(popup.window);
  popup.overlay->SetActive(false);
  popup.window->SetActive(false);
  popup.buttonClose->SetActive(false);
}

// There is no separate flag: the window's active state, which Hide clears, is the answer.
bool MembershipInfoPopupUI::IsShowing() const { return view.popup->window->IsActive(); }

void MembershipInfoPopupUI::SetAvailable(const BenefitRowView& row, bool available) {
  // Exactly one of the two marks is on at a time, so both must be set on every change.
  row.available->SetActive(available);
  row.unavailable->SetActive(!available);
  row.background->SetActive(available);
  row.label->SetColor(available ? palette::Ink : palette::SoftInk);
}

void MembershipInfoPopupUI::SetAllAvailable(bool available) {
  for (const BenefitRowView* row :
       {&view.rowAds, &view.rowBooster, &view.rowPremium, &view.rowDaily, &view.rowMember}) {
    SetAvailable(*row, available);
  }
}

void MembershipInfoPopupUI::ShowRows(const MembershipInfoRows& rows) {
  SetAllAvailable(false);
  SetAdsAvailable(rows.ads);
  SetBoosterAvailable(rows.booster);
  SetPremiumAvailable(rows.premium);
  SetMemberAvailable(rows.member);
  SetDailyAvailable(rows.daily);
  Show();
}

void MembershipInfoPopupUI::ShowPlan(SubscriptionMembership plan) { ShowRows(InfoRowsOf(plan)); }

}  // namespace peel
