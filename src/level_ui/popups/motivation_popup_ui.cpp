/*
 * Builds and runs a popup that says how many stickers are left and has a single button. The button
 * can be pressed only once the window has popped in; a press locks it again, hides the popup and
 * then raises the signal.
 */
#include "level_ui/popups/motivation_popup_ui.h"

#include <fmt/core.h>

#include "core/kit/kit.h"
#include "level_ui/popups/staged_popup.h"

namespace peel {

void MotivationPopupUI::AddTo(Node& root) {
  View view;
  view.popup =
      ui::Popup(root, "MotivationPopup", {.title = "Almost there!"},
                ui::Column{
                    ui::Icon("party-popper", ui::IconSize::Hero),
                    ui::Heading("").Name("textMotivation").Into(view.textMotivation),
                    ui::PrimaryButton("buttonAction", "Keep going").Into(view.buttonAction),
                }
                    .Gap(ui::space::Medium));
  // Both components go on the popup's own node, because MotivationPopupController finds the UI by
  // looking on the node that it sits on.
  view.popup->GetNode().Add<MotivationPopupUI>(view);
  view.popup->GetNode().Add<MotivationPopupController>();
}

void MotivationPopupUI::OnWake() {
  view.buttonAction->onClick.Connect(this, &MotivationPopupUI::ButtonAction_OnClicked);
  view.buttonAction->SetInteractable(false);
}

void MotivationPopupUI::SetRemainingSticker(int amount) {
  view.textMotivation->SetText(fmt::format("Only {} {} left to\ncomplete the level!", amount,
                                           amount > 1 ? "stickers" : "sticker"));
}

bool MotivationPopupUI::IsVisible() const { return view.popup->IsShowing(); }

void MotivationPopupUI::Show() {
  if (IsVisible()) return;
  ShowStaged(*view.popup).OnComplete([this] { view.buttonAction->SetInteractable(true); });
}

void MotivationPopupUI::Hide() {
  if (!IsVisible()) return;
  view.popup->Hide();
  // The overlay is faded here, apart from the window that the popup hides.
  TweenShortcuts::FadeOutDeactivate(view.popup->overlay, ui::PopOutSeconds);
}

void MotivationPopupUI::ButtonAction_OnClicked() {
  // Locked first, so that a second tap during the fade cannot raise the signal again.
  view.buttonAction->SetInteractable(false);
  Hide();
  onButtonActionClick.Raise();
}

}  // namespace peel
