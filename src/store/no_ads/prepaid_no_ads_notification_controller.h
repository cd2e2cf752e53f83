#pragma once

#include "engine/scene/component.h"

namespace peel {

/// Plans the reminders of paid no-ads time running out, each time the player leaves the game.
class PrepaidNoAdsNotificationController : public Component {
 private:
  void OnStart() override;
  void Schedule() const;
};

}  // namespace peel
