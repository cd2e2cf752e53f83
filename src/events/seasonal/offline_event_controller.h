#pragma once

#include "core/enums.h"
#include "core/framework/scene_singleton.h"
#include "engine/base/signal.h"

namespace peel {

/// The monthly rotation that runs past events when live-ops has none.
// Not yet built: all of it. It is off, includes no event, and no scene holds one.
class OfflineEventController : public SceneSingleton<OfflineEventController> {
 public:
  static bool IsEnabled() { return false; }
  static bool IsIncludedInOfflineEvent(LevelEventType /*type*/) { return false; }

  static inline Signal<> OnOfflineEventUpdated;
};

}  // namespace peel
