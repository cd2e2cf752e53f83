/*
 * Turns a button's click into a rewarded ad, then reports the finished video through a signal and
 * shrinks the button away.
 */
#include "menus/premium/double_prize_ui_button.h"

#include "core/animation/tween_shortcuts.h"
#include "core/player/user_data.h"
#include "core/theme/theme.h"
#include "engine/ui/controls/button.h"
#include "shell/app_controller.h"

namespace peel {

void DoublePrizeUIButton::OnWake() {
  GetNode().Get<Button>().onClick.Connect(this, &DoublePrizeUIButton::WatchAd);
}

void DoublePrizeUIButton::OnEnable() { GetNode().Get<Button>().SetInteractable(true); }

void DoublePrizeUIButton::WatchAd() {
  static constexpr const char* Placement = "premium_chest_multiplier";
  const auto reward = [this] {
    // Raised before the rewards are read, because the chest popup grants its second helping in the
    // handler.
    onFinishedWatchingAd.Raise();
    TweenShortcuts::ScaleOutDeactivate(GetNode(), ui::PopInSeconds);
    return UserData::GetAccumulatedRewards(Placement);
  };
  // Disabled before the ad is asked for, so a second tap cannot ask again. OnEnable makes it
  // clickable once more.
  GetNode().Get<Button>().SetInteractable(false);
  AppController::Instance()->ShowRewardedAd(Placement, {this, reward});
}

}  // namespace peel
