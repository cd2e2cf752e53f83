#pragma once

#include <string_view>

#include "core/framework/scene_singleton.h"
#include "menus/books/popups/confirmation_button_settings.h"

namespace peel {

class Button;
class ImageShineEffect;
class Text;

namespace ui {
class PopupFrame;
}

/// Asks before the premium chest is paid for.
class PremiumChestConfirmationUIController
    : public SceneSingleton<PremiumChestConfirmationUIController> {
 public:
  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<Button> purchaseButton;
    Ref<Text> purchaseButtonText;
    Ref<ImageShineEffect> purchaseShineEffect;
  };

  static void AddTo(Node& menu);
  explicit PremiumChestConfirmationUIController(View view) : view(view) {}

  bool IsShowing() const { return isShowing; }
  /// Ignored while it is open.
  void Show(std::string_view title, ConfirmationButtonSettings purchaseButtonSetting);
  void Hide();
  void HideImmediately();
  /// For a popup that opens over this one with an overlay of its own.
  void ShowOverlay();
  void HideOverlay();

 private:
  void OnWake() override;
  void BeginHiding();
  void HideWindow();

  View view;
  Callback<> onPurchase;
  bool isShowing = false;
};

}  // namespace peel
