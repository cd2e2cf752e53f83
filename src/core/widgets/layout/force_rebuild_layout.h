#pragma once

#include "engine/ui/layout/layout.h"

namespace peel {

/// Rebuilds its node's layout one frame after each time it is enabled.
class ForceRebuildLayout : public Component {
 private:
  void OnEnable() override { StartRoutine(RebuildRoutine()); }

  Routine RebuildRoutine() {
    co_await NextFrame();
    Layouts::RebuildNow(GetNode());
  }
};

}  // namespace peel
