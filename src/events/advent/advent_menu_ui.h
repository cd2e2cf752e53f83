#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

// Not yet built: the menu's two ways into the advent calendar. They have no look and take no room.
namespace peel {

class AdventFloatingUI : public Component {
 public:
  void Show() {}
  void Hide() {}

  Signal<> onClick;
};

class AdventBannerUI : public Component {
 public:
  void Show() {}

  Ref<AdventFloatingUI> adventFloatingUI;
  Signal<> onClick;
};

}  // namespace peel
