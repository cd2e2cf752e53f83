#pragma once

#include "core/framework/scene_singleton.h"
#include "engine/base/callback.h"

namespace peel {

/// Offers a lost Daily level its hearts back.
// Not yet built: the popup. No scene has one.
class ReviveUIController : public SceneSingleton<ReviveUIController> {
 public:
  void Show(Callback<> /*onAccept*/, Callback<> onDecline) { onDecline(); }
  void Hide() {}
};

}  // namespace peel
