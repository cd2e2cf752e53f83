#pragma once

#include "core/framework/scene_singleton.h"

namespace peel {

/// The spinner that blocks the screen during a purchase or a call to the cloud. It stays for at
/// least a second, so that it never merely flickers.
class LoadingOverlayController : public SceneSingleton<LoadingOverlayController> {
 public:
  void Show();
  void Hide();
  bool IsShowing() const { return overlay->IsActive(); }

 protected:
  void OnWake() override;

 private:
  Routine MinimumTimeRoutine();

  Ref<Node> overlay;
  bool canHide = false;
  bool isRoutineRunning = false;
};

}  // namespace peel
