/*
 * Builds and runs the popup that sends a player from a locked book to the shop's memberships.
 * AddTo creates the nodes and hands their references to the component, which connects the buttons
 * when it wakes. Show and Hide animate the dimmer and the window, while InstantHide ends at once
 * in the same hidden state.
 */
#include "store/membership/popups/member_level_only_popup_ui.h"

#include "core/animation/tween_shortcuts.h"
#include "core/kit/kit.h"
#include "menus/main/main_menu_ui_controller.h"

namespace peel {
namespace {

using namespace ui;

constexpr float MedalSize = 240;

Element Medals() {
  return Row{Icon("3rd-place-medal", IconSize::Large), Icon("2nd-place-medal", MedalSize),
             Icon("1st-place-medal", IconSize::Large)}
      .Gap(space::Small);
}

}  // namespace

void MemberLevelOnlyPopupUI::AddTo(Node& parent) {
  View view;
  view.popup =
      Popup(parent, "MemberLevelOnlyPopup",
            {.title = "Members Only", .tone = tone::Plum, .closeButton = true},
            Column{Medals(),
                   Body("This book opens with a Silver or Gold membership. Members get "
                        "a new book every month."),
                   PrimaryButton("buttonSubscribe", "Become a member").Into(view.buttonSubscribe)}
                .Gap(space::Medium));
  // Added only after the popup is built, because the component gets its own copy of `view` and
  // needs the references filled in.
  view.popup->GetNode().Add<MemberLevelOnlyPopupUI>(view);
}

void MemberLevelOnlyPopupUI::OnWake() {
  view.popup->buttonClose->onClick.Connect(this, &MemberLevelOnlyPopupUI::Hide);
  view.buttonSubscribe->onClick.Connect(this, &MemberLevelOnlyPopupUI::OpenShopSubscription);
}

void MemberLevelOnlyPopupUI::SetButtonsInteractable(bool interactable) {
  view.popup->buttonClose->SetInteractable(interactable);
  view.buttonSubscribe->SetInteractable(interactable);
}

void MemberLevelOnlyPopupUI::Show() {
  PopupFrame& popup = *view.popup;
  // Undoes the lock that either way of hiding leaves on the buttons.
  SetButtonsInteractable(true);
  popup.group->SetInteractable(true);
  popup.overlay->SetActive(true);
  TweenShortcuts::FadeIn(popup.overlay, DimmerOpacity, PopInSeconds);
  TweenShortcuts::ScaleIn(popup.window, PopInSeconds).Delay(PopOutSeconds);
}

void MemberLevelOnlyPopupUI::Hide() {
  PopupFrame& popup = *view.popup;
  // Locked before the animation starts, so a second press cannot act on a closing popup.
  SetButtonsInteractable(false);
  TweenShortcuts::FadeOutDeactivate(popup.overlay, PopOutSeconds);
  TweenShortcuts::ScaleOutDeactivate(popup.window, PopOutSeconds);
}

void MemberLevelOnlyPopupUI::InstantHide() {
  PopupFrame& popup = *view.popup;
  SetButtonsInteractable(false);
  // Running tweens are stopped first, or they could go on changing the overlay and window after
  // these are switched off.
  KillOwnTweens(popup.overlay);
  KillTweens(popup.window);
  popup.overlay->SetActive(false);
  popup.window->SetActive(false);
}

// Stays true during the closing animation, until the window is deactivated.
bool MemberLevelOnlyPopupUI::IsShowing() const { return view.popup->window->IsActive(); }

void MemberLevelOnlyPopupUI::SetTitle(std::string_view title) { view.popup->title->SetText(title); }

void MemberLevelOnlyPopupUI::OpenShopSubscription() {
  const Ref<MainMenuUIController> menu = MainMenuUIController::Instance();
  // Checked before hiding, so the popup stays open where there is no menu to lead to.
  if (!menu) return;
  InstantHide();
  menu->SelectShop();
  menu->ScrollToShopSubscriptionSection();
}

}  // namespace peel
