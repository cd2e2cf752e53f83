#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace peel {

class Button;
class Text;
namespace ui {
class Element;
}

/// The menu's button that opens the no-ads offer of the moment. While paid time runs it counts
/// that down; it goes for good once no ads are owned for good.
class NoAdsTimerUI : public Component {
 public:
  struct View {
    Ref<Button> buttonRemoveAds;
    Ref<Node> plainLook, timerLook;
    Ref<Text> textRemainingTime;
  };

  /// A button named "noAdsTimerUI".
  static ui::Element Build();
  explicit NoAdsTimerUI(View view) : view(view) {}

  void ShowTimer();
  void HideTimer();
  /// Switches it off altogether.
  void ForceHide();
  /// Shows it exactly while no membership is held.
  void HideIfSubscribed();

 private:
  void OnWake() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnHourlyNoAdsClaimed();
  void OnPermanentNoAdsClaimed();
  void ReadTime();
  Routine CountDownRoutine();

  View view;
  bool isSubscriptionEnabledOnStart = false;
  bool isTimerVisible = false;
  bool isStarted = false;
  uint64_t remainingTimeInSeconds = 0;
  RoutineHandle countdown;
};

}  // namespace peel
