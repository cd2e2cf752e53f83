/*
 * Slides the result and download buttons of a finished page up into view and down again, and runs
 * what a tap on them does. SetupResultButtons has to run before any move, since it turns each
 * button's laid-out position into a track with two ends, and MoveButton travels between them. The
 * panel that reports a save has no track of its own and borrows the download button's. A tap on
 * the result button sends both buttons and the panel away and opens the result, while a tap on the
 * download button goes through ScreenCaptureController, which is handed CapturePicture as a
 * callback.
 */
#include "level_ui/hud/hud_result_buttons.h"

#include "core/animation/tween_shortcuts.h"
#include "core/kit/parts/button_look.h"
#include "core/theme/theme.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "level_ui/capture/screen_capture_controller.h"
#include "puzzle/flow/level_results.h"
#include "puzzle/game_controller.h"
#include "shell/app_controller.h"

namespace peel {
namespace {

constexpr float SlideSeconds = 0.75f;
constexpr float LeaveDelay = 0.2f;
constexpr Vec2 HiddenOffset{0, -800};
constexpr Vec2 SavedPanelOffset{0, -50};
/// In the linear first-time flow both buttons rest higher.
constexpr float LinearResultRise = 200;
constexpr float LinearDownloadRise = 50;
constexpr float OverlayFadeSeconds = 0.25f;

Tween Slide(AnyNode node, Vec2 position) {
  // An earlier slide, even one still waiting out its delay, would otherwise pull the same node
  // towards its old end.
  KillTweens(node);
  return TweenAnchoredMove(node, position, SlideSeconds).Ease(Ease::OutBack).Unscaled();
}

}  // namespace

void HudResultButtons::SetupResultButtons() {
  const bool isLinear = AppController::IsLinearFTUEEnabled();
  const auto prepare = [isLinear](Button& button, float linearRise) {
    // They are switched off for the length of each slide, which is no reason to turn grey.
    button.GetNode().Get<ui::ButtonLook>().SetGreysOut(false);
    // Both ends are measured from here, so this must be read before any slide has moved the
    // button.
    const Vec2 laidOut = button.GetNode().AnchoredPosition();
    // The linear flow raises just the near end. A button laid out at y 34 with a rise of 50 rests
    // at 84, and its far end is -766 in either flow.
    return Track{laidOut + Vec2(0, isLinear ? linearRise : 0), laidOut + HiddenOffset};
  };
  resultTrack = prepare(*view.buttonResult, LinearResultRise);
  downloadTrack = prepare(*view.buttonDownload, LinearDownloadRise);
  // MoveSavedPanel names no starting point, so the panel has to wait at the far end for its first
  // slide to come from below.
  view.panelSaved->SetAnchoredPosition(downloadTrack.out);

  view.buttonResult->onClick.Connect(view.buttonResult.Get(), [this] { ButtonResult_OnClick(); });
  view.buttonDownload->onClick.Connect(view.buttonDownload.Get(),
                                       [this] { ButtonDownload_OnClick(); });
}

void HudResultButtons::MoveButton(Button& button, const Track& track, bool moveIn,
                                  bool interactable) {
  if (!moveIn) {
    button.SetInteractable(interactable);
    Slide(button, track.out).Delay(LeaveDelay);
    return;
  }
  // Stays off until the slide has ended, so that a moving button takes no tap.
  button.SetInteractable(false);
  Slide(button, track.in).From(track.out).OnComplete([&button, interactable] {
    button.SetInteractable(interactable);
  });
}

// ---- The result button

void HudResultButtons::ShowResultButton() { view.buttonResult->SetActive(true); }

void HudResultButtons::MoveResultButton(bool moveIn, std::optional<bool> interactable) {
  MoveButton(*view.buttonResult, resultTrack, moveIn, interactable.value_or(moveIn));
}

void HudResultButtons::SetButtonResultInteractable(bool interactable) {
  view.buttonResult->SetInteractable(interactable);
}

void HudResultButtons::SetButtonResultOnClickListener(Callback<> onClickAction) {
  // This also drops the handler from SetupResultButtons, so a tap no longer reaches
  // ButtonResult_OnClick. Called before the setup, it would leave both connected.
  view.buttonResult->onClick.DisconnectAll();
  view.buttonResult->onClick.Connect(std::move(onClickAction));
}

void HudResultButtons::ButtonResult_OnClick() {
  SlideSavedPanelOut();
  // Both buttons are switched off at once, though they start to leave 0.2 seconds later, so
  // neither takes another tap while the result opens.
  MoveResultButton(false);
  MoveDownloadImageButton(false);
  GameController& game = *GameController::Instance();
  game.ShowResultUI();
  LevelResults::ReportNextTap(game, "next_to_rewards",
                              GameController::LinearFtueFirstGachaPackRewardLevel());
}

void HudResultButtons::FadeResultOverlayIn() {
  view.resultOverlay->SetActive(true);
  TweenShortcuts::FadeIn(view.resultOverlay, ui::DimmerOpacity, OverlayFadeSeconds)
      .Ease(Ease::InQuint);
}

void HudResultButtons::HideResultOverlay() { view.resultOverlay->SetActive(false); }

// ---- Saving the picture

void HudResultButtons::ShowDownloadButton() {
  if (!AppController::Instance()->HideButtonDownload()) view.buttonDownload->SetActive(true);
}

void HudResultButtons::MoveDownloadImageButton(bool moveIn) {
  MoveButton(*view.buttonDownload, downloadTrack, moveIn, moveIn);
}

void HudResultButtons::MoveSavedPanel(bool moveIn, bool isSaveSuccess) {
  // Set on the way out as well, so `isSaveSuccess` has to match the earlier call or the wording
  // changes as the panel leaves.
  view.textSaved->SetText(isSaveSuccess ? "Saved to Gallery" : "Save Failed");
  if (!moveIn) return SlideSavedPanelOut();
  view.panelSaved->SetActive(true);
  Slide(view.panelSaved, downloadTrack.in + SavedPanelOffset);
}

void HudResultButtons::SlideSavedPanelOut() {
  Slide(view.panelSaved, downloadTrack.out).HideOnComplete(view.panelSaved);
}

void HudResultButtons::HideShadowDownloadImageButton() {
  view.imageShadowButtonDownload->SetActive(false);
  view.imageShadowPanelSaved->SetActive(false);
}

void HudResultButtons::ButtonDownload_OnClick() {
  ScreenCaptureController::Instance()->OfferVideoForPicture(
      {view.buttonDownload.Get(), [this] { CapturePicture(); }});
}

void HudResultButtons::CapturePicture() {
  Button* button = view.buttonDownload.Get();
  ScreenCaptureController* capture = &*ScreenCaptureController::Instance();
  button->SetInteractable(false);
  // Connected before Capture starts, so that even a completion within that call is heard. The
  // button comes back on whether or not the capture succeeded, and the listener removes itself, so
  // captures do not pile up listeners.
  capture->onCaptureCompleted.Connect(button, [button, capture](bool) {
    button->SetInteractable(true);
    capture->onCaptureCompleted.Disconnect(button);
  });
  capture->Capture(GameController::Instance()->IsDaily());
}

}  // namespace peel
