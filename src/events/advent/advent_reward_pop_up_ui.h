#pragma once

#include <vector>

#include "economy/popup/popup_prize_ui.h"
#include "economy/reward_so.h"
#include "engine/assets/sprite.h"
#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace peel {

class CanvasGroup;
class Image;
class ParticleSystem;

/// Presents one prize of the advent calendar and closes itself: an ornament out of an envelope, or
/// a milestone's sock or gift box with what it pays. It has no buttons. Whatever it shows was
/// granted and saved before it opened, so a player who quits in the middle loses nothing.
class AdventRewardPopUpUI : public Component {
 public:
  enum class Prize { Sock = 0, GiftBox = 1, Sticker = 2 };

  struct View {
    Ref<Node> canvas;
    Ref<Image> overlay;
    Ref<CanvasGroup> canvasGroup;
    Ref<Node> goConfetti, goRay;
    Ref<Node> goEnvelopeParent, goEnvelopeOpen, goEnvelopeClosed;
    Ref<Node> rewardListParent;
    Ref<Node> giftBoxParent, giftBoxTop;
    Ref<Image> imagePrize;
    Ref<Image> imageSticker;
    Ref<ParticleSystem> confettiParticle;
  };

  static constexpr int SortingOrder = 11020;

  /// Builds it hidden below `parent`.
  static AdventRewardPopUpUI& AddTo(Node& parent);
  explicit AdventRewardPopUpUI(View view) : view(view) {}

  /// `rewards` are only shown: an ornament has none. `onClaimed` runs when it has closed.
  void Show(SpritePtr spritePrize, Prize prize, RewardList rewards, Callback<> onClaimed);
  void Hide();
  /// From Show until it starts to fade.
  bool IsShowing() const { return isShowing; }
  /// The rewards of the prize on show.
  const RewardList& Rewards() const { return rewards; }
  size_t PrizeCellCount() const { return prizeCells.Count(); }

 private:
  void OnWake() override;
  void InitializePrizeItems(const RewardList& newRewards);
  Ref<Node> AnimatedObject(SpritePtr spritePrize);
  void PlayClaimAnimation();
  void ShowPrizeRow() const;
  void OpenEnvelope() const;

  View view;
  float overlayOpacity = 0;
  RewardList rewards;
  Sequence sequenceShowReward;
  Callback<> onClaimed;
  Vec2 giftTopInitPos{0};
  Prize prizeType = Prize::Sticker;
  bool isShowing = false;
  /// Kept from show to show.
  PrizeCells prizeCells;
};

}  // namespace peel
