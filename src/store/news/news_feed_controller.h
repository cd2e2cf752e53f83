#pragma once

#include "core/framework/scene_singleton.h"

namespace peel {

/// Keeps the menu's news cards in step with the live-ops service.
// Not yet built: the news feed. No scene holds one.
class NewsFeedController : public SceneSingleton<NewsFeedController> {
 public:
  void RefreshCondition() {}
};

}  // namespace peel
