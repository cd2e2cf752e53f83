#pragma once

#include "core/framework/scene_singleton.h"

namespace peel {

class Button;
class ImageShineEffect;
class Text;
namespace ui {
class PopupFrame;
}

/// Offers the welcome gift for a video, and holds the level paused meanwhile.
class WelcomeGiftUI : public SceneSingleton<WelcomeGiftUI> {
 public:
  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<Node> iconGift;
    Ref<Text> textRemaining;
    Ref<Button> buttonClaim;
    Ref<ImageShineEffect> shineEffectButtonClaim;
  };

  static void AddTo(Node& root);

  explicit WelcomeGiftUI(View view) : view(view) {}

  bool IsShowing() const;
  void Show();
  void Hide();

 private:
  void OnStart() override;
  void ActualizeRemainingTime(float seconds);
  void Claim();
  void Pay();

  View view;
  int shownSeconds = -1;
};

}  // namespace peel
