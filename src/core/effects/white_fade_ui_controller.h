#pragma once

#include "core/framework/scene_singleton.h"

namespace peel {

class CanvasGroup;

/// Fades the whole screen to or from white, in real time. It takes no touches.
class WhiteFadeUIController : public SceneSingleton<WhiteFadeUIController> {
 public:
  static constexpr int SortingOrder = 90;

  void FadeIn(float duration);
  /// Starts from full white.
  void FadeOut(float duration);

 private:
  void OnWake() override;

  Ref<CanvasGroup> canvasGroup;
};

}  // namespace peel
