#pragma once

#include "engine/routine/task.h"

namespace peel {

class GameController;

/// Losing a Daily level: one revive for a video, and after that a retry or the menu.
class LevelLoss {
 public:
  /// From the end of play to the popup.
  static constexpr float PopupDelay = 0.5f;

  explicit LevelLoss(GameController& level) : level(level) {}

  void OnLose();
  /// The revive popup's two answers. When no video plays, the popup stays.
  void DailyRevive();
  void DeclineDailyRevive();

 private:
  Routine LoseRoutine();
  void OfferRetry();
  void AcceptRetry(bool isFree);

  GameController& level;
  bool isAllowedToRevive = true;
};

}  // namespace peel
