#pragma once

#include <string_view>

#include "core/framework/scene_singleton.h"
#include "engine/base/signal.h"
#include "engine/tween/tween.h"
#include "menus/books/popups/confirmation_button_settings.h"

namespace peel {

class Button;
class ImageShineEffect;
class Text;

namespace ui {
class PopupFrame;
}

/// Asks before a book is paid for.
class PremiumConfirmationUIController : public SceneSingleton<PremiumConfirmationUIController> {
 public:
  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<Text> titleText;
    Ref<Text> descriptionText;
    Ref<Button> purchaseButton;
    Ref<Text> purchaseButtonText;
    Ref<Node> iconMoney;
    Ref<ImageShineEffect> purchaseShineEffect;
  };

  static void AddTo(Node& menu);
  explicit PremiumConfirmationUIController(View view) : view(view) {}

  bool IsShowing() const { return isShowing; }
  /// Ignored while it is open. With `isPurchaseViaMoney` the label follows the money icon.
  void Show(std::string_view title, std::string_view description,
            ConfirmationButtonSettings purchaseButtonSetting, bool isPurchaseViaMoney = false);
  void Hide();
  /// Without the animation, and without OnHideComplete.
  void HideImmediately();
  /// For a popup that opens over this one with an overlay of its own.
  void ShowOverlay();
  void HideOverlay();
  void UpdatePriceText(std::string_view priceText);

  Signal<> OnHideComplete;

 private:
  void OnWake() override;
  void BeginHiding();
  void HideWindow();

  View view;
  Sequence sequence;
  Callback<> onPurchase;
  bool isShowing = false;
};

}  // namespace peel
