#pragma once

#include "core/framework/scene_singleton.h"

namespace peel {

class Button;
class ImageShineEffect;
class TutorialInfoShowSequence;
namespace ui {
class PopupFrame;
}

/// Explains the photo collections, from the info button of the menu's Collection page.
class CollectionTutorialPopupInfoUIController
    : public SceneSingleton<CollectionTutorialPopupInfoUIController> {
 public:
  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<Button> continueButton;
    Ref<ImageShineEffect> imageShineEffectContinue;
    Ref<TutorialInfoShowSequence> sequence;
  };

  static void AddTo(Node& parent);
  explicit CollectionTutorialPopupInfoUIController(View view) : view(view) {}

  void Show();
  void Hide();
  void ContinueButton_OnClicked() { Hide(); }

 private:
  void OnWake() override;

  View view;
};

}  // namespace peel
