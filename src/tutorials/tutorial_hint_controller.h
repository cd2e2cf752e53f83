#pragma once

#include "tutorials/powerups/tutorial_booster_controller.h"

namespace peel {

/// Teaches the hint in Normal level 2, unless the player has used one or took the free hints of
/// a player who was stuck.
class TutorialHintController : public TutorialBoosterController {
 public:
  explicit TutorialHintController(View view) : TutorialBoosterController(view, PowerupType::Hint) {}

  static bool IsTutorialCompleted();
  static void SetIsTutorialCompleted(bool value);

  bool IsCompleted() const override { return IsTutorialCompleted(); }
  void SetIsCompleted(bool value) override { SetIsTutorialCompleted(value); }
  bool IsSkipTutorial() const override;
  int RewardAmount() const override;
  std::string TextRewardPopupDetail() const override;
};

}  // namespace peel
