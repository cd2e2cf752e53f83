#pragma once

#include "core/framework/scene_singleton.h"

namespace peel {

class Button;
class Text;
namespace ui {
class PopupFrame;
}

/// Offers a weekly tournament level whose time has run out more time, for a video.
class WeeklyRevivePopupUIController : public SceneSingleton<WeeklyRevivePopupUIController> {
 public:
  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<Button> buttonRevive;
    Ref<Text> textTimer;
  };

  /// Adds it to a level scene.
  static void AddTo(Node& root);

  explicit WeeklyRevivePopupUIController(View view) : view(view) {}

  /// Pauses the level. The close button comes after the window.
  void Show();
  void Hide();
  /// The level's clock stands still meanwhile.
  bool IsShowing() const { return isShowing; }

 private:
  void OnWake() override;
  void Revive();
  void QuitLevel();

  View view;
  bool isShowing = false;
};

}  // namespace peel
