#pragma once

#include "engine/scene/node.h"

namespace peel {
class Image;
class Toggle;
}  // namespace peel

namespace peel::ui {

/// Slides the "knob" and colours the "track" of the Toggle on its node.
class SwitchLook : public Component {
 protected:
  void OnEnable() override;

 private:
  void Update() override;
  void Show();

  Ref<Toggle> toggle;
  Ref<Image> track;
  Ref<Node> knob;
  /// From 0 (off) to 1 (on).
  float position = 0;
};

}  // namespace peel::ui
