#pragma once

#include "core/framework/scene_singleton.h"

namespace peel {

/// The popup that lists the news.
// Not yet built: the popup. No scene holds one.
class NewsFeedUIController : public SceneSingleton<NewsFeedUIController> {
 public:
  /// Whether there is at least one item to show.
  bool HasNewsFeedUI() const { return false; }
  void Show() {}
};

}  // namespace peel
