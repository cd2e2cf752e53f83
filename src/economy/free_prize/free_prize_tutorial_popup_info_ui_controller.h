/*
 * Declares the scene's single tutorial popup for the free prize: a static builder fills the view
 * and passes it to the controller, which then shows and hides those nodes.
 */
#pragma once

#include "core/framework/scene_singleton.h"

namespace peel {

class Button;
class ImageShineEffect;
class TutorialInfoShowSequence;
namespace ui {
class PopupFrame;
}

/// Explains the free prize in three steps.
class FreePrizeTutorialPopupInfoUIController
    : public SceneSingleton<FreePrizeTutorialPopupInfoUIController> {
 public:
  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<Button> continueButton;
    Ref<ImageShineEffect> imageShineEffectContinue;
    Ref<TutorialInfoShowSequence> showSequence;
  };

  static void AddTo(Node& parent);
  explicit FreePrizeTutorialPopupInfoUIController(View view) : view(view) {}

  // Continue stays locked until the sequence has played to its end.
  void Show();
  void Hide();

 private:
  void OnWake() override;

  View view;
};

}  // namespace peel
