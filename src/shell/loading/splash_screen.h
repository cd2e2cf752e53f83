#pragma once

#include "engine/scene/node.h"

namespace peel {

/// The first thing on screen: the logo pops up from its first frame, and the ground fades away from
/// around it. It needs nothing else of the game, which is put together behind it.
class SplashScreen : public Component {
 public:
  bool IsFinished() const { return !canvas->IsActive(); }

 protected:
  void OnWake() override;
  void OnStart() override;

 private:
  Ref<Node> canvas;
  Ref<Node> logo;
};

}  // namespace peel
