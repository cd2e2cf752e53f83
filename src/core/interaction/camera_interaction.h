#pragma once

#include "engine/render/renderer.h"

namespace peel {

/// While enabled, reports when the renderer beside it enters or leaves the cameras' view.
class CameraInteraction : public Component {
 public:
  Signal<> onBecameVisible, onBecameInvisible;

 private:
  void OnWake() override {
    Renderer& renderer = GetNode().Get<Renderer>();
    renderer.onBecameVisible.Connect(this, [this] { Report(onBecameVisible); });
    renderer.onBecameInvisible.Connect(this, [this] { Report(onBecameInvisible); });
  }
  void Report(const Signal<>& signal) const {
    if (IsEnabled()) signal.Raise();
  }
};

}  // namespace peel
