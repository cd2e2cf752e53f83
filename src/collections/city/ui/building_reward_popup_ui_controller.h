#pragma once

#include <string>

#include "core/framework/scene_singleton.h"
#include "economy/reward_so.h"
#include "engine/base/callback.h"
#include "engine/tween/tween.h"

namespace peel {

class Button;
class Canvas;
class Image;
class Text;

/// The gift box of a finished city: the city's name and a ribbon drop in, the box rises, and a tap
/// opens it and pays the city's rewards, a card pack through the pack popup and anything else
/// through the reward popup.
class BuildingRewardPopupUIController : public SceneSingleton<BuildingRewardPopupUIController> {
 public:
  struct View {
    Ref<Node> canvas;
    Ref<Image> overlayUI;
    Ref<Text> textTitle;
    Ref<Node> rectDecor, rectRibbon, rectTapToClaim;
    Ref<Node> ribbonDefault, ribbonLinearFTUE;
    Ref<Node> rectGiftboxParent, rectGiftboxTop, rectGiftboxBottom;
    Ref<Node> fireworkParticle, giftConfettiParticle;
    Ref<Button> buttonTapToClaim;
  };

  static constexpr int SortingOrder = 150;

  static void AddTo(Node& parent);
  explicit BuildingRewardPopupUIController(View view) : view(view) {}

  /// Ignored while it shows. `onHideComplete` runs when the payout's popup has closed.
  void Show(RewardList rewards, const std::string& title, Callback<bool> onHideComplete,
            Callback<> onClaim);
  /// Drops the rewards and the callbacks.
  void Hide();
  bool IsShowing() const { return isShowing; }
  bool IsReadyToClaim() const { return isReadyToClaim; }

 private:
  void OnWake() override;
  void OnStart() override;
  void StartClaimProcedure();
  void Payout();

  View view;
  bool isShowing = false;
  bool isReadyToClaim = false;
  Vec2 decorInitPos{0}, titleInitPos{0}, ribbonInitPos{0}, giftboxParentInitPos{0},
      tapToClaimInitPos{0}, giftboxTopInitPos{0};
  Sequence sequenceOnClaim;
  const Vec2 offsetTop{0, 900};
  const Vec2 offsetDown{0, -1200};
  RewardList rewards;
  Callback<bool> onHideComplete;
  Callback<> onClaim;
};

}  // namespace peel
