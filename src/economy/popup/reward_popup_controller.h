#pragma once

#include <string>
#include <vector>

#include "core/framework/scene_singleton.h"
#include "economy/popup/popup_prize_ui.h"
#include "economy/popup/reward_popup_options.h"
#include "economy/popup/reward_popup_view.h"
#include "engine/tween/tween.h"

namespace peel {

class IRewardPopupMultiplyClaim;
struct ItemWithAmount;

/// The one popup that announces rewards. By default it grants them and saves as it opens, so its
/// collect button only closes it.
class RewardPopupController : public SceneSingleton<RewardPopupController> {
 public:
  static constexpr int SortingOrder = 1000;

  explicit RewardPopupController(RewardPopupView view) : view(view) {}

  /// The multiplier is offered only with `multiplyClaim`, which must be a component.
  void Show(const RewardPopupOptions& options, IRewardPopupMultiplyClaim* multiplyClaim = nullptr);
  /// Builds the cells, and with `autoClaim` grants and saves, without opening the popup.
  void InitializePrizeItems(const RewardList& rewards, bool autoClaim, Callback<> onClaim = {},
                            bool forceHideAmount = false, Vec2 rewardScale = Vec2(1));
  /// Announces live-ops items that were granted already.
  void ShowWithoutMultiplier(const std::vector<ItemWithAmount>& items, Callback<> onBeforeShow = {},
                             Callback<bool> onHideComplete = {}, Callback<> onHide = {});
  void Hide();
  /// From Show until it has finished hiding.
  bool IsShowing() const { return state != State::Hidden; }

  /// Pays the rest of the multiple, then closes.
  void OnCompleteShowRewardedAd();
  bool IsClaimWithMultiplier() const { return isClaimWithMultiplier; }
  const std::string& Placement() const { return placement; }

  void SetCanvasSortOrder(int order);
  void ResetCanvasSettings() { SetCanvasSortOrder(SortingOrder); }

  /// Its listeners are removed each time the popup has hidden.
  Ref<Button> ButtonCollect() const { return view.okButton; }

  Callback<> OnHide;
  Callback<bool> OnHideComplete;

 private:
  enum class State { Hidden, Shown, Hiding };

  void OnWake() override;
  void Arrange(const RewardPopupOptions& options);
  void LayOutCells(int columns, Vec2 rewardScale);
  void ShowCollectLayout(const std::string& label);
  void ShowMultiplierLayout(const RewardPopupOptions& options, IRewardPopupMultiplyClaim& claim);
  void PopIn(Ref<Button> button);
  void PutButtonsAway();
  void FinishPendingHide();
  void FinishHiding();

  RewardPopupView view;
  State state = State::Hidden;
  RewardList rewards;
  /// Kept from show to show.
  PrizeCells cells;
  std::string placement;
  int rewardMultiplier = 0;
  bool isClaimWithMultiplier = false;
  /// The closes owed to the requests that later ones took the popup over from, oldest first.
  std::vector<Callback<bool>> replacedOnHideComplete;
  Vec2 buttonsParentInitPos{0};
  /// The wait for the no-thanks button, or after the video the wait before closing.
  Tween delay;
};

/// Adds the popup, with its multiplier adapters, to the menu or a level.
void AddRewardPopup(Node& root);

}  // namespace peel
