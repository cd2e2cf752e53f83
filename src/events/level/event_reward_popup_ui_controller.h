#pragma once

#include <vector>

#include "core/enums.h"
#include "core/framework/scene_singleton.h"
#include "economy/popup/popup_prize_ui.h"
#include "economy/reward_so.h"
#include "engine/tween/tween.h"

namespace peel {

class Button;
class ImageShineEffect;
class ParticleSystem;
class Text;

namespace ui {
class PopupFrame;
}

/// Hands out one milestone reward of an event level: a pouch for the first nine, the gift box for
/// the last. Collect opens it; the prize is granted as it appears, and Collect then closes it.
class EventRewardPopupUIController : public SceneSingleton<EventRewardPopupUIController> {
 public:
  static constexpr int GiftBoxMilestone = 9;

  struct View {
    Ref<ui::PopupFrame> popup;
    Ref<Node> content;
    Ref<Node> titleEvent;
    Ref<Node> decor;
    Ref<Node> ballsParent;
    std::vector<Ref<Node>> balls;
    Ref<Node> giftboxParent, giftboxTop, giftboxRay;
    Ref<Node> pouchParent, pouchRay, pouchIcon;
    Ref<Node> rewardListParent;
    Ref<Button> collectButton, collectButtonRV, doubleClaimButton;
    Ref<ImageShineEffect> collectButtonImageShineEffect, doubleClaimImageShineEffect;
    Ref<ParticleSystem> confetti;
  };

  static void AddTo(Node& root, LevelEventType eventType);
  EventRewardPopupUIController(View view, LevelEventType eventType)
      : view(std::move(view)), eventType(eventType) {}

  bool IsShowing() const { return isShowing; }
  /// The milestone being granted, or -1.
  int MileStoneIndex() const { return mileStoneIndex; }
  bool IsGiftBox() const { return isGiftBox; }
  /// Opens the popup for a milestone. While one is open a request is refused, so that no milestone
  /// is taken over and lost.
  void ShowPopup(int milestoneIndex, Callback<> onComplete, Callback<> onClaim);
  /// Collect's first tap: the opening, at whose end the prize is granted.
  void CollectTransition();
  /// Collect's second tap.
  void Hide();
  /// A video doubles the prize that was granted.
  void ButtonMultiplier_OnClick();

 protected:
  void OnWake() override;

 private:
  void Open(bool asGiftBox);
  void DeactivateAll() const;
  void ShowPrize();
  void GrantPrizes();
  void OnMultiplied();
  /// The event's reward for the milestone, as the linear flow or the rest of the game has it.
  RewardPtr RewardOf(int milestone) const;
  /// Every prize, a bundle opened into its parts.
  std::vector<const RewardSO*> Prizes() const;

  View view;
  LevelEventType eventType;
  RewardList rewards;
  /// Kept from show to show.
  PrizeCells cells;
  Sequence collectSequence;
  Vec2 giftBoxTopInitPos{};
  std::vector<float> ballOriginalLocalPositionsY;
  int mileStoneIndex = -1;
  bool isShowing = false;
  bool isGiftBox = false;
  bool isMultiplied = false;
  Callback<> onPopupComplete;
  Callback<> onClaim;
};

}  // namespace peel
