#pragma once

#include "core/framework/scene_singleton.h"
#include "economy/reward_so.h"
#include "engine/base/signal.h"
#include "puzzle/game_controller.h"

namespace peel {

/// The classic end-of-level screen.
// Not yet built: the screen. Showing it leads straight to the menu.
class ResultUIController : public SceneSingleton<ResultUIController> {
 public:
  Signal<> onButtonNextClicked;
  Signal<> onButtonRateClicked;
  Signal<> onConfettiShown;

  void SetReward(RewardPtr /*reward*/) {}
  void SetIsNewLevelAvailable(bool /*value*/) {}
  void SetBookThumbnail(const std::string& /*spriteName*/) {}
  void SetBookTitle(const std::string& /*title*/) {}
  void ChangeTextCompletedToDaily() {}
  void Show(Callback<> onComplete) {
    onComplete();
    GameController::Instance()->GoToMenu();
  }
};

}  // namespace peel
