#pragma once

#include "core/framework/scene_singleton.h"

namespace peel {

class Button;

namespace ui {
class PopupFrame;
}

/// Offers to save to the cloud after time without ads was bought. A running level pauses under it.
class SaveToCloudPopupConfirmationUI : public SceneSingleton<SaveToCloudPopupConfirmationUI> {
 public:
  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<Button> buttonNo, buttonYes;
  };

  /// For the menu and the level alike.
  static void AddTo(Node& scene);
  explicit SaveToCloudPopupConfirmationUI(View view) : view(view) {}

  bool IsShowing() const { return isShowing; }
  void Show();
  void Hide();
  void ConfirmSaveToCloud();

 private:
  void OnWake() override;

  View view;
  bool isShowing = false;
};

}  // namespace peel
