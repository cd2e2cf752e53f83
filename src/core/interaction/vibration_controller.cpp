/*
 * Passes three kinds of vibration to the platform's haptics, each behind one shared check that a
 * controller exists and that the player's setting, asked afresh, allows it.
 */
#include "core/interaction/vibration_controller.h"

#include "platform/haptics.h"

namespace peel {

void VibrationController::Haptic() {
  if (MayVibrate()) Haptics::Get().Pop();
}

void VibrationController::HapticBigger() {
  if (MayVibrate()) Haptics::Get().Peek();
}

void VibrationController::Vibrate() {
  constexpr int Milliseconds = 500;
  if (MayVibrate()) Haptics::Get().Vibrate(Milliseconds);
}

bool VibrationController::MayVibrate() { return Instance() && Instance()->isVibrationEnabled(); }

}  // namespace peel
