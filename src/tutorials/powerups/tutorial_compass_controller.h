#pragma once

#include "tutorials/powerups/tutorial_booster_controller.h"

namespace peel {

/// Teaches the compass in Normal level 3. On the linear first-time road a panel then explains it
/// for as long as it points.
class TutorialCompassController : public TutorialBoosterController {
 public:
  static constexpr std::string_view TextDetailLinear =
      "Lets try to use <color=#BE78DC>COMPASS</color>,\n<color=#BE78DC>COMPASS</color> points you "
      "to next sticker";

  TutorialCompassController(View view, Ref<Node> boardCompassInfo)
      : TutorialBoosterController(view, PowerupType::Compass), boardCompassInfo(boardCompassInfo) {}

  static bool IsTutorialCompleted();

  bool IsCompleted() const override { return IsTutorialCompleted(); }
  void SetIsCompleted(bool value) override;
  bool IsSkipTutorial() const override;
  int RewardAmount() const override;
  std::string TextRewardPopupDetail() const override;

 protected:
  void OnWake() override;
  void PlayTutorial() override;
  void StopTutorial() override;

 private:
  void HideCompassInfo();
  Routine HideCompassInfoRoutine();

  Ref<Node> boardCompassInfo;
  std::string sceneTextDetail;
  Connection hideInfoConnection;
};

}  // namespace peel
