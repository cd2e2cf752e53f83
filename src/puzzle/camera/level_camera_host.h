#pragma once

#include "puzzle/camera/camera_host.h"

namespace peel {

/// Answers the camera from the running level and its heads-up display.
class LevelCameraHost : public CameraHost {
 public:
  Room InterfaceRoom() const override;
  std::optional<float> ZoomOutLimit() const override;
  void HideInterface(float duration, bool onlyHideBoard) override;
};

}  // namespace peel
