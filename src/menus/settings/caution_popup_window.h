#pragma once

#include "engine/scene/component.h"

namespace peel {

class Button;
class Image;

/// Asks whether the player really wants the account deleted. It sits on the window itself.
class CautionPopupWindow : public Component {
 public:
  /// Builds it, hidden, on a canvas of its own. Both its buttons are connected.
  static Ref<CautionPopupWindow> Create(Node& parent, int sortingOrder);

  CautionPopupWindow(Ref<Button> buttonOk, Ref<Button> buttonClose, Ref<Image> overlayUI)
      : buttonOk(buttonOk), buttonClose(buttonClose), overlayUI(overlayUI) {}

  void Show();
  void Hide();
  void DeleteAccount();

 private:
  void OnWake() override;
  void OnDisable() override;
  void ShowCloseButton();

  Ref<Button> buttonOk;
  Ref<Button> buttonClose;
  Ref<Image> overlayUI;
};

}  // namespace peel
