/*
 * Both routines hold the caller back while an ad break is showing; without a controller, or with
 * ads removed, they do not wait for one.
 */
#include "puzzle/flow/ad_break_wait.h"

#include "ads/ad_break/ad_break_controller.h"
#include "shell/tib_controller.h"

namespace peel {

Routine WaitUntilAdBreakClosed() {
  co_await WaitWhile([] {
    const Ref<AdBreakController> adBreak = AdBreakController::Instance();
    return adBreak && adBreak->IsShowing() && !TibController::Instance()->HasRemoveAds();
  });
}

Routine WaitAroundAdBreak(float seconds) {
  co_await WaitUntilAdBreakClosed();
  co_await WaitSeconds(seconds);
  co_await WaitUntilAdBreakClosed();
}

}  // namespace peel
