#pragma once

#include "engine/scene/component.h"

namespace peel {

class Button;
class ImageShineEffect;
namespace ui {
class Element;
}

/// The shop's tile that gives keys for a video.
class FreeKeysPanel : public Component {
 public:
  static constexpr int FreeKeys = 30;

  FreeKeysPanel(Ref<Button> buttonBuy, Ref<ImageShineEffect> shine)
      : buttonBuy(buttonBuy), shine(shine) {}

  void OnClick();
  void PlayShineEffect();
  void StopShineEffect();

 private:
  void OnWake() override;

  Ref<Button> buttonBuy;
  Ref<ImageShineEffect> shine;
};

/// The tile, with its FreeKeysPanel.
ui::Element FreeKeysTile();

}  // namespace peel
