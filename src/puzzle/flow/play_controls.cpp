/*
 * Switches the level's input and running helpers off and on. `Stop` and `Resume` serve the end of
 * play and a revive, `Pause` and `Unpause` a popup over the level, and both pairs share the same
 * handling of page taps and camera. `GameController` counts who holds the pause: it calls `Pause`
 * for each request but `Unpause` only when the last holder lets go, so every step of `Pause` must
 * bear being repeated.
 */
#include "puzzle/flow/play_controls.h"

#include "ads/ad_break/ad_break_controller.h"
#include "ads/blimp/blimp_controller.h"
#include "economy/free_prize/free_prize_popup_ui_controller.h"
#include "economy/welcome_gift/welcome_gift_ui.h"
#include "level_ui/in_game_ui_controller.h"
#include "online/weekly/weekly_revive_popup_ui_controller.h"
#include "puzzle/camera/camera_controller.h"
#include "puzzle/flow/mission_reports.h"
#include "puzzle/game_controller.h"
#include "puzzle/modes/tutorial_hooks.h"
#include "puzzle/powerups/compass_powerup.h"
#include "puzzle/powerups/idle_hints.h"
#include "shell/app_controller.h"
#include "shell/tib_controller.h"
#include "store/membership/popups/membership_offer_popup_ui.h"
#include "store/no_ads/no_ads_popups.h"
#include "store/no_ads/prepaid_no_ads_popup_notify_expired_ui_controller.h"
#include "store/shop/shop_ui_controller.h"

namespace peel::PlayControls {
namespace {

// A popup that has no instance counts as not showing.
template <class Popup>
bool IsShowing() {
  const Ref<Popup> popup = Popup::Instance();
  return popup && popup->IsShowing();
}

// The part of a pause that applies during a tutorial too. The blimp is optional, so it is looked
// up and tested each time.
void SetPaused(GameController& level, bool isPaused) {
  level.state.isGamePaused = isPaused;
  level.Idle().isPauseHandGestureAndPowerUpRedirect = isPaused;
  isPaused ? level.Compass().Pause() : level.Compass().Resume();
  if (const Ref<BlimpController> blimp = BlimpController::Instance()) {
    isPaused ? blimp->Pause() : blimp->Unpause();
    blimp->SetClickable(!isPaused);
  }
}

/// An open nested book holds the camera still by itself.
void RestorePageInput(GameController& level) {
  level.EnableTouchStickerInput();
  CameraController::Instance()->SetInputEnabled(!level.CurrentNestedBook());
}

void DisablePageInput(GameController& level) {
  level.DisableTouchStickerInput();
  CameraController::Instance()->SetInputEnabled(false);
}

}  // namespace

// Leaves `isGamePaused` alone: the end of play is marked by `hasSimulationCompleted`, which
// `Resume` clears again.
void Stop(GameController& level) {
  level.state.hasSimulationCompleted = true;
  level.Compass().DisableCompass();
  TibController::Instance()->DisableInput();
  DisablePageInput(level);

  InGameUIController& hud = *InGameUIController::Instance();
  hud.ForceDisablePowerUpCompass();
  hud.ForceDisablePowerUpHint();
  hud.ForceDisablePowerUpBookmark();
  if (const Ref<BlimpController> blimp = BlimpController::Instance()) {
    blimp->Pause();
    blimp->ForceHide();
  }
}

void Resume(GameController& level) {
  level.state.hasSimulationCompleted = false;
  InGameUIController::Instance()->RevokeForceDisableAllPowerUps();
  TibController::Instance()->EnableInput();
  RestorePageInput(level);
}

void Pause(GameController& level) {
  SetPaused(level, true);
  // Returning here also skips the audio ad and the money report below.
  if (level.Tutorial().isTutorialRunning) return;
  DisablePageInput(level);
  level.DisableStickerUIInput();

  AppController& app = *AppController::Instance();
  // Only ads playing for these two placements are paused; one from another placement plays on.
  if (app.PlayingPlacement() == AudioAdPlacement::PowerupCompass ||
      app.PlayingPlacement() == AudioAdPlacement::FlyingRadio) {
    app.PauseAudioAd();
  }
  MissionReports::ReportCollectedMoney();
}

void Unpause(GameController& level) {
  SetPaused(level, false);
  if (level.Tutorial().isTutorialRunning) return;
  RestorePageInput(level);
  // Goes through the level instead of enabling the tray outright, since bookmark mode may still
  // hold it.
  level.RestoreStickerUIInput();
  AppController::Instance()->ResumeAudioAd();
}

// A new kind of popup counts as covering the level only once it is added to this list.
bool IsPopupShowing() {
  return IsShowing<ShopUIController>() || IsShowing<AdBreakController>() ||
         IsShowing<FreePrizePopupUIController>() || IsShowing<PrepaidNoAdsPopupUIController>() ||
         IsShowing<PrepaidNoAdsPopupNotifyExpiredUIController>() || IsShowing<WelcomeGiftUI>() ||
         IsShowing<WeeklyRevivePopupUIController>() || IsShowing<MembershipOfferPopupUI>();
}

}  // namespace peel::PlayControls
