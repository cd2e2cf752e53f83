#pragma once

#include <string_view>

#include "engine/base/ref.h"
#include "engine/base/signal.h"
#include "menus/books/popups/confirmation_button_settings.h"

namespace peel {

class Button;
class ImageShineEffect;
class Text;

namespace ui {
class PopupFrame;
}

/// What the popups that ask before something is paid for share: opening, closing and the button.
class PurchaseQuestion {
 public:
  struct Parts {
    Ref<ui::PopupFrame> popup;
    Ref<Button> purchaseButton;
    Ref<Text> purchaseButtonText;
    Ref<ImageShineEffect> purchaseShineEffect;
  };

  bool IsShowing() const { return isShowing; }
  void Hide();
  /// Without the animation, and without OnHideComplete.
  void HideImmediately();
  /// For a popup that opens over this one with an overlay of its own.
  void ShowOverlay();
  void HideOverlay();
  void UpdatePriceText(std::string_view priceText);

  Signal<> OnHideComplete;

 protected:
  explicit PurchaseQuestion(Parts parts) : parts(parts) {}

  /// `owner` is the controller that derives from this.
  void ConnectButtons(Object* owner);
  void Open(ConfirmationButtonSettings purchaseButtonSetting);

  Parts parts;

 private:
  void BeginHiding();
  void HideWindow();

  Callback<> onPurchase;
  bool isShowing = false;
};

}  // namespace peel
