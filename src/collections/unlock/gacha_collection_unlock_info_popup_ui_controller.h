/*
 * Declares a popup that lives once per scene and is reached through Instance(), as the progress
 * bar's info button does. Show is handed the unlock level and whether it has been reached, and no
 * field here keeps either.
 */
#pragma once

#include <cstdint>
#include <vector>

#include "core/framework/scene_singleton.h"

namespace peel {

class Button;
class GachaCardUI;
class ImageShineEffect;
class Text;
namespace ui {
class PopupFrame;
}

/// Shows the cards of the collection that opens next.
class GachaCollectionUnlockInfoPopupUIController
    : public SceneSingleton<GachaCollectionUnlockInfoPopupUIController> {
 public:
  static constexpr int SortingOrder = 900;

  void Show(int64_t linearLevel, bool isUnlocked);
  void Hide();

 private:
  void OnWake() override;

  Ref<ui::PopupFrame> popup;
  Ref<Text> textDescription;
  std::vector<Ref<GachaCardUI>> gachaCardUIs;
  Ref<Button> buttonOk;
  Ref<ImageShineEffect> imageShineEffectButtonOk;
};

}  // namespace peel
