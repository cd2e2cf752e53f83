#pragma once

#include <string>

#include "core/enums.h"
#include "economy/reward_so.h"
#include "engine/routine/task.h"
#include "tutorials/tutorial_base.h"

namespace peel {

class Canvas;
class PowerupUI;
class Text;

/// Teaches a power-up once: a gift of a few, then the level waits under a dimmer, with a hand on
/// the button, until the player uses one.
class TutorialBoosterController : public CountedTutorial {
 public:
  struct View {
    Ref<Canvas> canvas;
    Ref<Node> overlayParent;
    Ref<Node> content;
    Ref<Text> textDetailBoosterGuide;
    /// What holds that text, and comes and goes with it.
    Ref<Node> bubbleDetail;
    Ref<Node> textButtonTap;
  };

  /// Above the tray, and below the button that it lifts.
  static constexpr int SortingOrder = 10005;
  static constexpr int ButtonSortingOrder = 10010;
  static constexpr int HandSortingOrder = 10015;

  TutorialBoosterController(View view, PowerupType type);

  /// Off, it also plays in the other modes.
  bool onlyRunAtLevelModeNormal = true;

  bool IsSkipTutorial() const override;
  Ref<PowerupUI> SelectedPowerupUI() const;
  /// Whether the hand points at the lifted button, waiting for a tap.
  bool IsGuideShowing() const;
  virtual int RewardAmount() const = 0;
  virtual std::string TextRewardPopupDetail() const = 0;

 protected:
  void OnWake() override;
  void OnStart() override;
  void PlayTutorial() override;
  void StopTutorial() override;

  /// Holds the level still and its controls off, for the lesson alone.
  void FreezeLevel();
  /// The gift, granted as the popup opens; `onClaim` joins the grant in its save.
  void ShowGift(std::function<void()> onClaim);
  /// The hand on the lifted button.
  void ShowGuide();
  void HideGuideTexts();
  /// Gives the controls back, and lowers the button.
  void ReleaseLevel();

  View view;
  RewardPtr reward;
  Connection stopConnection;

 private:
  Routine StartWhenPlayBegins();
  void PlaceTapLabel() const;
};

/// A power-up's gift: the remote amount when it is above 0, else 2.
int FreePowerupAmount(std::string_view remoteVariable);

}  // namespace peel
