#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace peel {

/// The home page's banner of one running event.
// Not yet built: the banner. It has no look and takes no room.
class EventBannerUI : public Component {
 public:
  static inline Signal<> OnBannerShown, OnBannerHidden;

  void Show(bool /*isAnimated*/) {}
};

}  // namespace peel
