#pragma once

#include "core/framework/scene_singleton.h"
#include "engine/assets/sprite.h"

namespace peel {

class Button;
class Image;
class ImageShineEffect;
class Text;
class TutorialInfoShowSequence;
namespace ui {
class PopupFrame;
}

/// Explains the collection event: spent keys fill the bar, and the bar opens the chests. In the
/// first-time chain, whose keys are gems, it speaks of gems.
class DadEduvodiTutorialPopupInfo : public SceneSingleton<DadEduvodiTutorialPopupInfo> {
 public:
  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<Button> continueButton;
    Ref<ImageShineEffect> imageShineEffectContinue;
    Ref<TutorialInfoShowSequence> sequence;
    Ref<Text> textTitle;
    Ref<Text> textTutorial1;
    Ref<Image> imageTutorial1;
    Ref<Image> imageTutorial2;
    SpritePtr imageTutorial1Replacement;
    SpritePtr imageTutorial2Replacement;
  };

  static void AddTo(Node& parent);
  explicit DadEduvodiTutorialPopupInfo(View view) : view(std::move(view)) {}

  void Show();
  void Hide();
  /// The level's snapshot of the first-time chain in a level, the menu's elsewhere.
  static bool IsLinearFtueEnabled();

 private:
  void OnWake() override;

  View view;
  SpritePtr imageTutorial1Original;
  SpritePtr imageTutorial2Original;
};

}  // namespace peel
