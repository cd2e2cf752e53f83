#pragma once

#include <cstdint>

#include "core/framework/scene_singleton.h"
#include "economy/reward_so.h"
#include "engine/base/callback.h"
#include "engine/tween/tween.h"
#include "level_ui/results/result_gacha_view.h"

namespace peel {

/// The end-of-level screen of the linear first-time sequence. During the win it shows the finished
/// page; Show then brings in the reward, and every way on leads to the menu.
class ResultGachaUI : public SceneSingleton<ResultGachaUI> {
 public:
  static constexpr int BaseBonusMoneyAmount = 350;
  static constexpr int BaseBonusKeyAmount = 2;

  explicit ResultGachaUI(const ResultGachaView& view) : view(view) {}

  /// The linear position that unlocks the next card collection, or -1.
  int64_t NextUnlockGachaLevel() const { return nextUnlockGachaLevel; }
  /// Never cleared: the screen shows once in a scene.
  bool IsShowing() const { return isShowing; }

  /// A card pack is granted here and now; any other reward is only shown.
  void SetReward(RewardPtr newReward);

  // ---- During the win, in this order
  void ShowConfettiBurst();
  void SetupGachaProgressResultUI();
  void ShowRibbon();
  void ShowThumbnail();
  void ShowGachaCollectionUnlockProgressUI(Callback<> onComplete);

  /// Without a reward it goes straight to the menu, and never calls back.
  void Show(Callback<> onComplete);

  bool confettiEnabled = true;

 private:
  void OnStart() override;
  void SetupPack(const RewardGachaPackSO& packReward);
  void SetupRibbon();
  void SetBonusRV();
  void AppendRewardSteps(float start);
  void EnableButtons();

  void OnClick_BtnNext();
  void OnClick_BtnBonus();
  void PayBonus();
  void OnTryingToOpenCard();
  void GoToMenu();

  ResultGachaView view;
  RewardPtr reward;
  RewardPtr bonusReward;
  Sequence sequenceShow;
  int64_t prevUnlockedGachaLevel = 0;
  int64_t nextUnlockGachaLevel = -1;
  int totalCompletedLevelOnStart = 0;
  bool isShowing = false;
  bool isLeaving = false;
  bool hasShownRibbon = false;
  bool hasRewardsGacha = false;
  bool isPackUnopened = false;
  bool isRewardGachaPackNotCommon = false;
  /// A player who has just watched a video is spared the interstitial.
  bool hasAdsPlayed = false;
};

}  // namespace peel
