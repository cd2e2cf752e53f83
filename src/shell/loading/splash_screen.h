#pragma once

#include "engine/scene/node.h"

namespace peel {

/// The first thing on screen: the logo pops up, and the ground fades away from around it.
class SplashScreen : public Component {
 public:
  void Begin();
  bool IsFinished() const { return !canvas->IsActive(); }

 protected:
  void OnWake() override;

 private:
  Ref<Node> canvas;
  Ref<Node> logo;
};

}  // namespace peel
