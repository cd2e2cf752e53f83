#pragma once

#include "core/framework/scene_singleton.h"
#include "engine/base/signal.h"

namespace peel {

/// The advent calendar's window.
// Not yet built: the window and its day cells.
class AdventCalendarUI : public SceneSingleton<AdventCalendarUI> {
 public:
  /// Opens every cell that the unlock-all purchase has paid for.
  void RefreshUnlockAdvent() {}

  /// A prize of the milestone bar was claimed.
  Signal<> onCheckpointClaimed;
};

}  // namespace peel
