#pragma once

#include <vector>

#include "collections/cards/gacha_config_so.h"
#include "collections/packs/pack_popup_view.h"
#include "core/framework/scene_singleton.h"
#include "economy/reward_so.h"
#include "engine/base/signal.h"
#include "engine/tween/tween.h"

namespace peel {

class GachaPack;

/// The popup in which a pack is slashed open, its contents are shown one by one, and then all
/// together. It only presents: everything was credited before Show.
class GachaRewardPopupUIController : public SceneSingleton<GachaRewardPopupUIController> {
 public:
  static constexpr int SortingOrder = 1100;

  explicit GachaRewardPopupUIController(PackPopupView view) : view(view) {}

  /// `additionalRewards` is the pack's money, then its bonus if it has one.
  void Show(const GachaPack& pack, const std::vector<GachaCard>& gachaCards,
            const RewardList& additionalRewards, Callback<> onHide);
  /// From Show until it has finished hiding.
  bool IsShowing() const { return gachaPack != nullptr; }

  void SetSortingOrder(int sortingOrder);
  void ResetSortingOrder() { SetSortingOrder(SortingOrder); }

  // ---- For the result screen, which shows the closed pack in its own layout

  /// The pack is fitted into the rectangle of `transferParent`, so give that a size.
  void MoveParent(Node& transferParent);
  /// Takes the pack back; it glides to the middle of the screen.
  void ResetParent();
  void SetOverlayEnabled(bool value);
  void SetSwipeAndShakeEnabled(bool value);
  /// Offers another pack for a video, after the next opening.
  void SetShouldShowOpenAgain(Callback<> onOpenAgainClicked);
  /// Of the first three, only the one that comes first is called.
  void SetResultCallbacks(Callback<> onCardShaken, Callback<> onCardSwiped, Callback<> onCardOpened,
                          Callback<> onRewardsShown, Callback<> onCollected);
  void ClearResultCallbacks() { SetResultCallbacks({}, {}, {}, {}, {}); }

  /// Raised as a collect button is pressed.
  Signal<> OnClose;
  Callback<> OnHide;
  Callback<> OnCardShaken;
  Callback<> OnCardSwiped;
  Callback<> OnCardOpened;
  Callback<> OnRewardsShown;
  Callback<> OnCollected;
  Callback<> OnOpenAgainClicked;

 private:
  void OnWake() override;
  void OnDestroy() override;
  void OnSlashed(Callback<> resultCallback);
  void ShowFirstItem();
  Routine ShowGridRoutine();
  void LockButtons();
  void OpenAgain();
  void Hide();
  Routine HideRoutine(float delay);

  PackPopupView view;
  const GachaPack* gachaPack = nullptr;
  bool isEmbedded = false;
  bool shouldShowOpenAgain = false;
};

}  // namespace peel
