#pragma once

#include <string>

#include "core/framework/scene_singleton.h"
#include "economy/reward_so.h"
#include "engine/base/signal.h"
#include "engine/tween/tween.h"
#include "level_ui/results/result_rules.h"
#include "level_ui/results/result_view.h"

namespace peel {

/// The classic end-of-level screen: the finished book, what it paid, a bonus for a video, and one
/// way on.
class ResultUIController : public SceneSingleton<ResultUIController> {
 public:
  explicit ResultUIController(const ResultView& view) : view(view) {}

  /// Never cleared: the screen shows once in a scene.
  bool IsShowing() const { return isShowing; }
  bool IsNewLevelAvailable() const { return isNewLevelAvailable; }
  bool HasCollectibleStickers() const;

  // ---- Before Show
  /// The level claims it; the screen shows it and offers to double it.
  void SetReward(RewardPtr newReward);
  void SetIsNewLevelAvailable(bool value) { isNewLevelAvailable = value; }
  void SetBookThumbnail(const std::string& spriteName);
  void SetBookTitle(const std::string& title);
  void ChangeTextCompletedToDaily();
  void ShowConfettiBurst();

  void Show(Callback<> onComplete);

  Signal<> onButtonNextClicked;
  Signal<> onButtonRateClicked;
  Signal<> onConfettiShown;

 private:
  void OnWake() override;
  ResultRules::Standing Standing() const;
  void Arrange(const ResultRules::Standing& standing);

  // Each of these adds steps to the show sequence from `time` on, and answers when the next start.
  float AddBoardSteps();
  float AddCollectibleSteps(float time);
  float AddComingSoonSteps(float time, ResultRules::ComingSoon label);
  float AddBonusStep(float time);
  void AddNavigationStep(float time, ResultRules::Navigation navigation);
  void ShowConfetti();

  /// False when the player has chosen a way on already.
  bool TryLeave();
  void ButtonNext_OnClick();
  void ButtonMenu_OnClick();
  void ButtonHardMode_OnClick();
  void ButtonBonusReward_OnClick();
  void PayRewardAgain();
  void ButtonDownload_OnClick();
  void CapturePicture();

  ResultView view;
  RewardPtr reward;
  Sequence sequenceShow;
  Sequence sequenceButtonReward;
  bool isShowing = false;
  bool isLeaving = false;
  bool isNewLevelAvailable = false;
  bool isReplay = false;
};

}  // namespace peel
