/*
 * Counts the time in which the player does nothing and answers with a pulse of the hint button or
 * a hand gesture. UpdateIdle advances the timers and asks WantedGesture which hand suits the
 * player's progress; ResetIdle starts the wait over and removes what is showing.
 */
#include "puzzle/powerups/idle_hints.h"

#include "core/levels/level_mode.h"
#include "core/player/user_data.h"
#include "engine/base/clock.h"
#include "engine/input/input.h"
#include "level_ui/in_game_ui_controller.h"
#include "level_ui/powerups/powerup_ui.h"
#include "puzzle/camera/camera_controller.h"
#include "puzzle/game_controller.h"
#include "puzzle/level/first_time_level.h"
#include "puzzle/modes/tutorial_hooks.h"
#include "puzzle/powerups/hint_powerup.h"
#include "tutorials/getting_stuck_popup_controller.h"
#include "tutorials/hands/hand_gesture_controller.h"

namespace peel {
namespace {

constexpr int StickersToLearnDragging = 10;
constexpr int HintsToLearnTheButton = 2;

PowerupUI& HintButton() { return *InGameUIController::Instance()->PowerUpHint(); }
HandGestureController& Hand() { return *HandGestureController::Instance(); }

}  // namespace

// Starts over by itself when it goes off, without carrying the excess: with 0.01 left and a frame
// of 0.03, it returns true and is back at the full period.
bool IdleHints::Countdown::Tick() {
  left -= Clock::Get().DeltaTime();
  if (left > 0) return false;
  Restart();
  return true;
}

void IdleHints::RestartTimers() {
  idleTimer.Restart();
  handGesturePlaceStickerIdleTimer.Restart();
  handGestureTapButtonHintTimer.Restart();
}

void IdleHints::ResetIdle() {
  RestartTimers();
  HintButton().StopAnimation();
  Hand().HideIconHand();
}

void IdleHints::OnHintUsed() {
  handGestureTapButtonHintTimer.Restart();
  // Leaves the hand that shows how to place a sticker alone.
  if (gesture == Gesture::TapButtonHint) Hand().HideIconHand();
}

void IdleHints::UpdateIdle() {
  if (isPauseHandGestureAndPowerUpRedirect || !level.HasSimulationStarted()) return;
  // The timers stand still while a finger is down, but moving the camera about still counts as
  // being idle.
  if (Input::Get().PointerHeld() && !CameraController::Instance()->IsDragging()) return;

  const bool isHinting = level.Hint().IsActive();
  // Tick comes first so that the timer keeps running during a hint; the other way round, it would
  // stop. The timer of the tapping hand below does stop then.
  if (idleTimer.Tick() && !isHinting) HintButton().PlayAnimation();

  gesture = WantedGesture();
  if (gesture == Gesture::PlaceSticker) {
    if (handGesturePlaceStickerIdleTimer.Tick()) Hand().AnimatePlaceSticker();
  } else if (gesture == Gesture::TapButtonHint && !isHinting) {
    if (handGestureTapButtonHintTimer.Tick()) Hand().AnimateTapButtonHint();
  }
}

IdleHints::Gesture IdleHints::WantedGesture() const {
  const bool isFirstBook =
      level.CurrentLevelMode() == LevelMode::Normal && level.CurrentLevel() == 1;
  if (!isFirstBook || level.IsFinished()) return Gesture::None;

  // Stickers that were there from the start do not count. With 5 of them, 14 on the page make 9,
  // which still calls for the dragging hand; 15 make 10, which does not.
  const int placed = level.PlacedStickersCount() - level.FirstTime().PreplacedStickersCount();
  if (std::abs(placed) < StickersToLearnDragging) {
    return level.Tutorial().isTutorialRunning ? Gesture::None : Gesture::PlaceSticker;
  }
  const bool needsHint = level.IsFirstTimePlayLevel() &&
                         UserData::PowerupHintUsed() < HintsToLearnTheButton &&
                         GettingStuckPopupController::HasReceivedHint();
  return needsHint ? Gesture::TapButtonHint : Gesture::None;
}

}  // namespace peel
