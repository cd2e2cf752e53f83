#pragma once

#include "core/framework/scene_singleton.h"

namespace peel {

/// The advent calendar's window.
// Not yet built: the window and its day cells.
class AdventCalendarUI : public SceneSingleton<AdventCalendarUI> {
 public:
  /// Opens every cell that the unlock-all purchase has paid for.
  void RefreshUnlockAdvent() {}
};

}  // namespace peel
