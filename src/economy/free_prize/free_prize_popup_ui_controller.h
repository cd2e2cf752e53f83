#pragma once

#include "core/framework/scene_singleton.h"
#include "economy/free_prize/free_prize_view.h"
#include "economy/popup/reward_popup_multiply_claim.h"
#include "engine/base/signal.h"

namespace peel {

/// Shows the free prize's tiers, and claims them. A level stands still while it is open.
class FreePrizePopupUIController : public SceneSingleton<FreePrizePopupUIController>,
                                   public IRewardPopupMultiplyClaim {
 public:
  explicit FreePrizePopupUIController(FreePrizeView view) : view(std::move(view)) {}

  bool IsShowing() const { return isShowing; }
  /// Ignored while a nested book is open.
  void ShowPopup();
  void HidePopup(bool withAnim);
  /// Takes effect in the next frame, when whatever has changed the stars has finished.
  void UpdatePopupUI();
  void ButtonMultiplier_OnClick() override;

  Signal<> onFinishOpeningGift;

 private:
  void OnStart() override;
  void OnLoadSucceed();
  void OnShown();
  void FinishHiding();
  Routine UpdateRoutine();
  Routine CountdownRoutine();
  Routine GiveLeftoverPacksRoutine();

  void Claim(int multiplier);
  void ClaimX2();
  void OnGiftOpened();

  void ListenForDoubleStars();
  void SetStarMultiplierEnabled(bool isEnabled);
  Routine HoldAudioAdRoutine();

  FreePrizeView view;
  RoutineHandle updating;
  RoutineHandle counting;
  bool isShowing = false;
};

}  // namespace peel
