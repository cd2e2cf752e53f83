/*
 * Builds the free hints popup and controls when its take button answers. The button is off from
 * waking and through each show, comes on when the popup's show callback runs, and goes off again
 * as hiding starts.
 */
#include "tutorials/getting_stuck_popup_ui_controller.h"

#include <fmt/core.h>

#include "core/kit/kit.h"

namespace peel {

GettingStuckPopupUIController& GettingStuckPopupUIController::AddTo(Node& root, int hints) {
  View view;
  view.popup =
      ui::Popup(root, "GettingStuckPopup", {.title = "Need a hand?"},
                ui::Column{
                    ui::RewardCell(ui::IconSprite("light-bulb"), fmt::format("x{}", hints)),
                    ui::Body("Take these hints for free, and find where the next sticker goes."),
                    ui::PrimaryButton("buttonGet", "Take them").Into(view.buttonGet),
                }
                    .Gap(ui::space::Medium));
  return view.popup->GetNode().Add<GettingStuckPopupUIController>(view);
}

void GettingStuckPopupUIController::OnWake() {
  view.buttonGet->SetInteractable(false);
  view.buttonGet->onClick.Connect(this, [this] {
    // The handler is looked up at each press, so it can be set after AddTo has returned. While it
    // is empty a press does nothing.
    if (OnButtonGetClicked) OnButtonGetClicked();
  });
}

void GettingStuckPopupUIController::Show() {
  view.buttonGet->SetInteractable(false);
  view.popup->Show({this, [this] { view.buttonGet->SetInteractable(true); }});
}

void GettingStuckPopupUIController::Hide(std::function<void()> onComplete) {
  // Switched off before the popup starts to hide, so that a second press cannot take the hints
  // again.
  view.buttonGet->SetInteractable(false);
  view.popup->Hide({this, [onComplete = std::move(onComplete)] {
                      if (onComplete) onComplete();
                    }});
}

}  // namespace peel
