#pragma once

#include "core/framework/scene_singleton.h"

namespace peel {

/// Offers a weekly tournament level more time, through WeeklyTournament::WeeklyRevive.
// Not yet built: the popup. No scene has one, so running out of time gives the game up.
class WeeklyRevivePopupUIController : public SceneSingleton<WeeklyRevivePopupUIController> {
 public:
  void Show() {}
  bool IsShowing() const { return false; }
};

}  // namespace peel
