#pragma once

#include "core/framework/scene_singleton.h"
#include "engine/base/signal.h"

namespace peel {

/// Runs one seasonal event a month when live-ops schedules none.
// Not yet built: the rotation. No scene holds one.
class OfflineEventController : public SceneSingleton<OfflineEventController> {
 public:
  static inline Signal<> OnOfflineEventUpdated;
};

}  // namespace peel
