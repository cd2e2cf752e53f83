#pragma once

#include "core/framework/scene_singleton.h"
#include "engine/base/callback.h"

namespace peel {

/// Offers to start a lost Daily level again.
// Not yet built: the popup. No scene has one.
class RetryUIController : public SceneSingleton<RetryUIController> {
 public:
  void Show(Callback<> /*onAccept*/, Callback<> onDecline, bool /*isShowingAds*/) { onDecline(); }
  void Hide() {}
};

}  // namespace peel
