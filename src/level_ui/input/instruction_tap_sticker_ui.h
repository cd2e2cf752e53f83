#pragma once

#include "core/framework/scene_singleton.h"
#include "engine/tween/tween.h"

namespace peel {

/// Asks the player to tap a sticker, while the bookmark waits for one.
class InstructionTapStickerUI : public SceneSingleton<InstructionTapStickerUI> {
 public:
  explicit InstructionTapStickerUI(Ref<Node> goInstructionTap)
      : goInstructionTap(goInstructionTap) {}

  static void AddTo(Node& root);

  bool IsVisible() const { return isVisible; }
  Tween Show();
  Tween Hide();
  /// Hides it without the animation.
  Tween ForceHide();

 private:
  Ref<Node> goInstructionTap;
  bool isVisible = false;
};

}  // namespace peel
