/*
 * Puts a title, a description and a price button in front of the player before a book is paid for.
 * The opening, closing and purchase callback are left to PurchaseQuestion, which works on the same
 * nodes through its own copy of the shared parts; this class adds the texts and the money icon.
 */
#include "menus/books/popups/premium_confirmation_ui_controller.h"

#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"

namespace peel {

using namespace ui;

void PremiumConfirmationUIController::AddTo(Node& menu) {
  View view;
  view.popup =
      Popup(menu, "PremiumConfirmationPopup",
            {.title = "Unlock", .tone = tone::Plum, .closeButton = true},
            Column{
                Line("", style::Title).Name("titleText").Into(view.titleText),
                Stack{Rays(IconSize::Hero * 1.3f), Icon("unlocked", IconSize::Large * 1.3f)}.Height(
                    IconSize::Hero),
                Body("").Name("descriptionText").Into(view.descriptionText),
                PriceButton("purchaseButton", "Yes", "coin")
                    .Size(ButtonSize::Large)
                    .Add<ImageShineEffect>()
                    .Into(view.purchaseButton)
                    .Into(view.purchaseButtonText)
                    .Into(view.purchaseShineEffect)
                    .Part("icon", view.iconMoney),
            }
                .Gap(space::Medium));
  view.popup->GetNode().Add<PremiumConfirmationUIController>(view);
}

void PremiumConfirmationUIController::Show(std::string_view title, std::string_view description,
                                           ConfirmationButtonSettings purchaseButtonSetting,
                                           bool isPurchaseViaMoney) {
  // Checked before Open, so a second call can't swap the callback or texts of the question on
  // screen.
  if (IsShowing()) return;
  Open(std::move(purchaseButtonSetting));
  view.titleText->SetText(title);
  view.descriptionText->SetText(description);
  // Set on every Show, since the popup is reused and the icon would otherwise keep the state of
  // the previous question.
  view.iconMoney->SetActive(isPurchaseViaMoney);
}

}  // namespace peel
