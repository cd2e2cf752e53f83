#pragma once

#include <cstdint>

#include "core/framework/scene_singleton.h"

namespace peel {

class Button;
class ImageShineEffect;
namespace ui {
class PopupFrame;
}

struct ConvertedKeys {
  int64_t compasses = 0;
  int64_t hints = 0;
  bool operator==(const ConvertedKeys&) const = default;
};
/// Takes 30 keys for a compass and 10 for a hint in turn. The rest is lost, but any key at all is
/// worth one hint.
ConvertedKeys ConvertKeys(int64_t keys);

/// Turns all of the player's keys into power-ups as it opens, and lists them. Nothing opens it.
class KeysConvertUIController : public SceneSingleton<KeysConvertUIController> {
 public:
  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<Node> rewardContainer;
    Ref<Button> buttonOK;
    Ref<ImageShineEffect> imageShineEffect;
  };

  static void AddTo(Node& parent);
  explicit KeysConvertUIController(View view) : view(view) {}

  void Show();
  void Hide();

 private:
  void OnWake() override;
  void InitRewardUI();

  View view;
};

}  // namespace peel
