/*
 * Builds the window that confirms an account deletion, and runs its opening and closing. The
 * dimmer behind it is a separate object that doesn't follow the window by itself, so Show, Hide,
 * DeleteAccount and OnDisable each switch it. The close button comes in only once the window has
 * finished popping in.
 */
#include "menus/settings/caution_popup_window.h"

#include "core/animation/tween_shortcuts.h"
#include "core/kit/kit.h"
#include "shell/application/account_operations.h"

namespace peel {

using namespace ui;

Ref<CautionPopupWindow> CautionPopupWindow::Create(Node& parent, int sortingOrder) {
  Ref<Button> buttonOk;
  const Ref<PopupFrame> popup = Popup(
      parent, "CautionPopupWindow",
      {.title = "Caution", .tone = tone::Red, .closeButton = true, .sortingOrder = sortingOrder},
      Column{
          Icon("warning", IconSize::Hero),
          Heading("Delete your account?"),
          Body("Your books, cards and coins will be erased from this device and from the cloud. "
               "This cannot be undone."),
          ColorButton("buttonOk", "Delete", tone::Red).Size(ButtonSize::Large).Into(buttonOk),
      });
  // The opacity is set once here, because Show and Hide switch the dimmer on and off without
  // fading it.
  popup->overlay->SetAlpha(DimmerOpacity);
  return popup->window->Add<CautionPopupWindow>(buttonOk, popup->buttonClose, popup->overlay);
}

void CautionPopupWindow::OnWake() {
  buttonOk->onClick.Connect(this, &CautionPopupWindow::DeleteAccount);
  buttonClose->onClick.Connect(this, &CautionPopupWindow::Hide);
}

void CautionPopupWindow::OnDisable() {
  // Covers the window being switched off by something other than Hide, which would otherwise leave
  // the dimmer over the screen.
  if (overlayUI) overlayUI->SetActive(false);
}

void CautionPopupWindow::Show() {
  buttonClose->SetActive(false);
  overlayUI->SetActive(true);
  TweenShortcuts::ScaleIn(this, PopInSeconds).OnComplete([this] { ShowCloseButton(); });
}

void CautionPopupWindow::ShowCloseButton() {
  // Hide turned the button's touches off, so each later opening has to turn them on again.
  buttonClose->SetInteractable(true);
  TweenShortcuts::ScaleIn(buttonClose, PopInSeconds);
}

void CautionPopupWindow::Hide() {
  buttonClose->SetInteractable(false);
  overlayUI->SetActive(false);
  TweenShortcuts::ScaleOutDeactivate(this, PopOutSeconds);
}

void CautionPopupWindow::DeleteAccount() {
  AccountOperations::DeleteAccount();
  overlayUI->SetActive(false);
}

}  // namespace peel
