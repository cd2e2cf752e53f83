#include "menus/premium/premium_chest_confirmation_ui_controller.h"

#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"
#include "menus/layout/close_button.h"

namespace peel {

using namespace ui;

void PremiumChestConfirmationUIController::AddTo(Node& menu) {
  constexpr float ChestSize = 480;
  View view;
  view.popup = Popup(
      menu, "PremiumChestConfirmationPopup",
      {.title = "Chest", .tone = tone::Plum, .closeButton = true},
      Column{
          Stack{Rays(ChestSize * 1.3f), Picture(ArtSprite("chest/closed"), Vec2(ChestSize))},
          Pill({Icon("light-bulb"), Icon("compass"), Body("1 to 3 power-ups")}, palette::Tray),
          PrimaryButton("purchaseButton", "Yes")
              .Add<ImageShineEffect>()
              .Into(view.purchaseButton)
              .Into(view.purchaseButtonText)
              .Into(view.purchaseShineEffect),
      });
  view.popup->GetNode().Add<PremiumChestConfirmationUIController>(view);
}

void PremiumChestConfirmationUIController::OnWake() {
  view.popup->buttonClose->onClick.Connect(this, &PremiumChestConfirmationUIController::Hide);
  view.purchaseButton->onClick.Connect(this, [this] { onPurchase(); });
}

void PremiumChestConfirmationUIController::Show(std::string_view title,
                                                ConfirmationButtonSettings purchaseButtonSetting) {
  if (std::exchange(isShowing, true)) return;
  onPurchase = std::move(purchaseButtonSetting.buttonCallback);
  view.popup->title->SetText(title);
  view.purchaseButtonText->SetText(
      purchaseButtonSetting.label.empty() ? "Yes" : purchaseButtonSetting.label);
  ShowOverlay();
  view.purchaseShineEffect->Play();
  WithdrawCloseButton(*view.popup);
  TweenShortcuts::ScaleIn(view.popup->window, PopInSeconds).OnComplete([this] {
    ScaleInCloseButton(*view.popup);
  });
}

void PremiumChestConfirmationUIController::Hide() {
  if (!isShowing) return;
  BeginHiding();
  TweenShortcuts::ScaleOut(view.popup->window, PopInSeconds).OnComplete([this] { HideWindow(); });
}

void PremiumChestConfirmationUIController::HideImmediately() {
  if (!isShowing) return;
  BeginHiding();
  HideWindow();
}

void PremiumChestConfirmationUIController::BeginHiding() {
  isShowing = false;
  onPurchase = nullptr;
  HideOverlay();
}

void PremiumChestConfirmationUIController::HideWindow() {
  view.purchaseShineEffect->Stop();
  view.popup->window->SetActive(false);
}

void PremiumChestConfirmationUIController::ShowOverlay() {
  view.popup->overlay->SetActive(isShowing);
}

void PremiumChestConfirmationUIController::HideOverlay() { view.popup->overlay->SetActive(false); }

}  // namespace peel
