/*
 * Turns the open level into a picture: it marks the state as preview, hides what belongs to play,
 * colours the page at once and brings in the download button. If a capture was asked for
 * beforehand, it follows after a short delay.
 */
#include "puzzle/flow/level_preview.h"

#include "engine/tween/tweens.h"
#include "level_ui/capture/screen_capture_controller.h"
#include "level_ui/in_game_ui_controller.h"
#include "puzzle/game_controller.h"
#include "puzzle/level/level_page.h"

namespace peel {
namespace {

constexpr float CaptureDelay = 0.5f;

void HidePlayControls(const GameController& level, InGameUIController& hud) {
  hud.HideBoardUI();
  hud.HidePowerupButtons();
  hud.HideShopButton();
  if (GameController::IsLinearFTUEEnabledOnStart()) hud.HideButtonCityNotifications();
  hud.SetActiveWeeklyTournamentUI(false);
  if (level.IsReverse()) hud.HideHealthPointUI();
}

/// The menu's download button opens the book only to take its picture.
void CaptureIfAsked(GameController& level) {
  if (!ScreenCaptureController::ShouldDownloadImageOnPreviewInit()) return;
  // Cleared before the capture is scheduled, so one request gives one picture and the next preview
  // opens without taking another.
  ScreenCaptureController::SetShouldDownloadImageOnPreviewInit(false);
  DelayedCall(&level, CaptureDelay, [] {
    ScreenCaptureController::Instance()->Capture(/*isDailyResult=*/false);
  }).Unscaled(false);
}

}  // namespace

void ShowLevelAsPreview(GameController& level) {
  level.state.isPreview = true;
  InGameUIController& hud = *InGameUIController::Instance();
  HidePlayControls(level, hud);
  level.Page().ColorAtOnce();
  hud.ShowDownloadButton();
  CaptureIfAsked(level);
}

}  // namespace peel
