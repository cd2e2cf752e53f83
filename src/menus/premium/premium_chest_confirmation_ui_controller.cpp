/*
 * Builds the question shown before the premium chest is bought and opens it on request. AddTo
 * collects the widgets in a Parts and passes them to the controller it puts on the popup's own
 * node; the buttons and the opening itself are handled by PurchaseQuestion.
 */
#include "menus/premium/premium_chest_confirmation_ui_controller.h"

#include "core/effects/image_shine_effect.h"
#include "core/kit/kit.h"

namespace peel {

using namespace ui;

void PremiumChestConfirmationUIController::AddTo(Node& menu) {
  constexpr float ChestSize = 480;
  Parts view;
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
  // Added once the parts are filled, because the constructor takes them by value.
  view.popup->GetNode().Add<PremiumChestConfirmationUIController>(view);
}

void PremiumChestConfirmationUIController::Show(std::string_view title,
                                                ConfirmationButtonSettings purchaseButtonSetting) {
  // A second request while the popup is open changes neither its title nor what its button is set
  // to do.
  if (IsShowing()) return;
  Open(std::move(purchaseButtonSetting));
  parts.popup->title->SetText(title);
}

}  // namespace peel
