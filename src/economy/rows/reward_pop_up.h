#pragma once

#include "economy/reward_so.h"
#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace peel {

class Button;
class Image;
class ImageShineEffect;
class Text;

/// Shows the daily login reward that its caller has just claimed, and may offer to multiply it for
/// a video. It claims only what the video adds.
class RewardPopUp : public Component {
 public:
  struct View {
    Ref<Image> imageOverlay;
    Ref<Node> rectRewardGroup;
    Ref<Button> buttonDouble;
    Ref<Button> buttonDecline;
    Ref<ImageShineEffect> imageShineEffect;
    Ref<Text> buttonClaimText;
  };

  /// Builds a hidden one, on a canvas of its own.
  static RewardPopUp& AddTo(Node& parent, int sortingOrder);
  explicit RewardPopUp(View view) : view(view) {}

  /// Without the offer it closes by itself.
  void AnimateShow(RewardPtr newReward, bool showDouble);
  void Double_OnClick();
  void Decline_OnClick() { FlyAway(1); }
  void SetupReward(const RewardSO& shown);

  float showDurationInSecond = 1.5f;
  /// Runs when the reward has been flown away.
  Callback<> onHide;

 private:
  void OnWake() override;
  int Multiplier() const;
  Routine ShowRoutine(bool showDouble);
  Routine PayMultipleRoutine();
  void FlyAway(int multiplier);

  View view;
  RewardPtr reward;
};

}  // namespace peel
