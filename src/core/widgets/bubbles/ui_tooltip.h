#pragma once

#include <string_view>

#include "core/framework/scene_singleton.h"
#include "engine/base/callback.h"
#include "engine/tween/tween.h"

namespace peel {

class CanvasGroup;
class Text;

/// Floats a few words over everything in the scene, such as why a button did nothing.
class UITooltip : public SceneSingleton<UITooltip> {
 public:
  static constexpr int SortingOrder = 5100;

  /// `position` is in canvas units from the middle of the screen. The words fade in after `delay`,
  /// rise by `yOffset`, and start to fade out just before they stop.
  void Show(std::string_view word, Vec2 position = {0, -50}, float yOffset = 50,
            float fadeInDuration = 0.1f, float moveDuration = 1.25f, float fadeOutDuration = 1,
            float delay = 0, Callback<> onComplete = {});

 private:
  void OnWake() override;
  void OnDisable() override;

  Ref<Text> textTooltip;
  Ref<CanvasGroup> canvasGroup;
  Sequence sequence;
};

}  // namespace peel
