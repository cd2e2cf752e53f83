#pragma once

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace peel {

/// On a button: offers a video for twice the chest's prize, and leaves once that was watched.
class DoublePrizeUIButton : public Component {
 public:
  Signal<> onFinishedWatchingAd;

 private:
  void OnWake() override;
  void OnEnable() override;
  void WatchAd();
};

}  // namespace peel
