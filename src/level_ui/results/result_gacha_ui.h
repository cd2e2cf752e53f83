#pragma once

#include "core/framework/scene_singleton.h"
#include "economy/reward_so.h"
#include "engine/base/signal.h"
#include "puzzle/game_controller.h"

namespace peel {

/// The end-of-level screen of the linear first-time sequence.
// Not yet built: the screen, and the card packs that it grants. Showing it leads to the menu.
class ResultGachaUI : public SceneSingleton<ResultGachaUI> {
 public:
  /// The linear position that unlocks the next card collection, or -1.
  int NextUnlockGachaLevel() const { return -1; }

  void SetReward(RewardPtr /*reward*/) {}
  void ShowConfettiBurst() {}
  void SetupGachaProgressResultUI() {}
  void ShowRibbon() {}
  void ShowThumbnail() {}
  void ShowGachaCollectionUnlockProgressUI(Callback<> onComplete) { onComplete(); }
  void Show(Callback<> /*onComplete*/) { GameController::Instance()->GoToMenu(); }
};

}  // namespace peel
