/*
 * Slides the node to its stored local position at an even speed, starting one second after the
 * call and taking half a second, on unscaled time.
 */
#include "puzzle/board/effects/moving_sticker_controller.h"

#include "engine/tween/tweens.h"

namespace peel {
namespace {

constexpr float DelaySeconds = 1;
constexpr float TravelSeconds = 0.5f;

}  // namespace

void MovingStickerController::MoveToAnotherPlaceWithDelay() {
  TweenLocalMove(*this, movingTargetPosition, TravelSeconds)
      .Delay(DelaySeconds)
      .Ease(Ease::Linear)
      .Unscaled();
}

}  // namespace peel
