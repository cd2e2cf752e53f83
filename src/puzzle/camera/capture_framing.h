#pragma once

#include <optional>
#include <vector>

#include "core/framework/scene_singleton.h"

namespace peel {

class Renderer;

/// Has the level's camera show the whole page and nothing else, for as long as a picture is taken.
/// It shares its node with the camera.
class CaptureFraming : public SceneSingleton<CaptureFraming> {
 public:
  bool IsCaptureInProcess() const { return before.has_value(); }

  /// On an upright screen a landscape page is laid on its side. A second request is ignored.
  void ZoomToCapture(bool isLandscape, bool isDailyResult);
  /// Leaves the camera alone, for a picture that another one takes.
  void ClearPageForCapture(bool isDailyResult);
  /// Puts everything back as it was.
  void EndCapture();

 private:
  struct View {
    Vec2 position;
    float orthoSize;
  };

  void HideInterface();
  void Hide(const Ref<Renderer>& renderer);

  std::optional<View> before;
  std::vector<Ref<Renderer>> hidden;
  bool hasColoredSlots = false;
};

}  // namespace peel
