/*
 * Runs the life of a purchase popup: Open takes the callback and label and animates the window in,
 * and either form of hiding drops the callback and takes the overlay away at once. ConnectButtons
 * is needed once beforehand, as its handlers look up the current callback at each press.
 */
#include "menus/books/popups/purchase_question.h"

#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "economy/gem_icon.h"
#include "menus/layout/close_button.h"
#include "menus/main/menu_snapshots.h"

namespace peel {

using namespace ui;

void PurchaseQuestion::ConnectButtons(Object* owner) {
  parts.popup->buttonClose->onClick.Connect(owner, [this] { Hide(); });
  parts.purchaseButton->onClick.Connect(owner, [this] { onPurchase(); });
}

void PurchaseQuestion::Open(ConfirmationButtonSettings purchaseButtonSetting) {
  // A hide that is still running gets to call back.
  CompleteAndKillTweens(parts.popup->window);
  // Set after the old hide has completed, because that completion switches the window off, and
  // before ShowOverlay, which shows the overlay only while this is true.
  isShowing = true;
  onPurchase = std::move(purchaseButtonSetting.buttonCallback);

  parts.purchaseButtonText->SetInlineSprites(
      {MenuSnapshots::IsLinearFTUEEnabledOnStart() ? GemIcon() : IconSprite("key")});
  UpdatePriceText(purchaseButtonSetting.label.empty() ? "Yes" : purchaseButtonSetting.label);
  parts.purchaseShineEffect->Play();
  ShowOverlay();
  WithdrawCloseButton(*parts.popup);
  TweenShortcuts::ScaleIn(parts.popup->window, PopInSeconds).OnComplete([this] {
    ScaleInCloseButton(*parts.popup);
  });
}

void PurchaseQuestion::Hide() {
  if (!isShowing) return;
  BeginHiding();
  TweenShortcuts::ScaleOut(parts.popup->window, PopInSeconds).OnComplete([this] {
    // The window is switched off before the signal, so listeners find the popup fully closed.
    HideWindow();
    OnHideComplete.Raise();
  });
}

void PurchaseQuestion::HideImmediately() {
  if (!isShowing) return;
  BeginHiding();
  HideWindow();
}

void PurchaseQuestion::BeginHiding() {
  isShowing = false;
  onPurchase = nullptr;
  HideOverlay();
}

void PurchaseQuestion::HideWindow() {
  parts.purchaseShineEffect->Stop();
  parts.popup->window->SetActive(false);
}

void PurchaseQuestion::ShowOverlay() {
  // An overlay without its window would cover the menu for good.
  parts.popup->overlay->SetActive(isShowing);
}

void PurchaseQuestion::HideOverlay() { parts.popup->overlay->SetActive(false); }

void PurchaseQuestion::UpdatePriceText(std::string_view priceText) {
  parts.purchaseButtonText->SetText(priceText);
}

}  // namespace peel
