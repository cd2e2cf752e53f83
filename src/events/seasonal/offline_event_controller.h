#pragma once

#include "core/enums.h"

namespace peel {

/// The monthly rotation that runs past events when live-ops has none.
// Not yet built: all of it. It is off, and includes no event.
class OfflineEventController {
 public:
  static bool IsEnabled() { return false; }
  static bool IsIncludedInOfflineEvent(LevelEventType /*type*/) { return false; }
};

}  // namespace peel
