#pragma once

#include "core/framework/scene_singleton.h"
#include "engine/base/signal.h"

namespace peel {

class Button;
class Text;
namespace ui {
class PopupFrame;
}

/// Tells the player how few stickers are left. Nothing opens it at present.
class MotivationPopupUI : public Component {
 public:
  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<Text> textMotivation;
    Ref<Button> buttonAction;
  };

  static void AddTo(Node& root);

  explicit MotivationPopupUI(View view) : view(view) {}

  /// Raised as it starts to hide.
  Signal<> onButtonActionClick;

  void SetRemainingSticker(int amount);
  bool IsVisible() const;
  void Show();
  void Hide();

 private:
  void OnWake() override;
  void ButtonAction_OnClicked();

  View view;
};

/// The way to a level's motivation popup, whose node it shares.
class MotivationPopupController : public SceneSingleton<MotivationPopupController> {
 public:
  MotivationPopupUI& Popup() const { return GetNode().Get<MotivationPopupUI>(); }
};

}  // namespace peel
