/*
 * Runs a download from permission to saved file. OfferVideoForPicture asks for permission, then
 * has the video played, then calls back; Capture starts a routine that takes the picture as PNG
 * bytes, hands them to the gallery and raises onCaptureCompleted. A failed picture travels the
 * same path as an empty string. The last saved bytes and name are kept for ProcessShare, and
 * isCaptureInProcess lets one capture run at a time.
 */
#include "level_ui/capture/screen_capture_controller.h"

#include "core/levels/level_metadata.h"
#include "engine/base/clock.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/routine/waits.h"
#include "engine/tween/tweens.h"
#include "level_ui/capture/page_picture.h"
#include "level_ui/in_game_ui_controller.h"
#include "platform/alerts.h"
#include "platform/device_info.h"
#include "platform/gallery.h"
#include "platform/share.h"
#include "puzzle/game_controller.h"
#include "shell/app_controller.h"
#include "shell/tib_controller.h"

namespace peel {
namespace {

constexpr float DownloadButtonSeconds = 0.25f;
// Twice the shrink's 0.25 seconds, so the button has gone before it is scaled up from 0 again.
constexpr float OutcomeDelay = 0.5f;

Routine ShowDownloadOutcome(ScreenCaptureController::DownloadButton download, bool isSaved) {
  download.outcome->SetText(isSaved ? "Saved to Gallery" : "Save Failed");
  co_await WaitSeconds(OutcomeDelay);
  download.outcome->GetNode().SetActive(true);
  TweenScale(download.button, 1, DownloadButtonSeconds).From(0).Ease(Ease::OutBack).Unscaled();
}

constexpr const char* VideoPlacement = "download_image_rv";
constexpr float SavedPanelDelay = 0.5f;

std::string FileNameFor(const GameController& level) {
  // A position of 0 makes FileName drop the level number, so it can appear only with both switches
  // on.
  const bool showsPosition =
      GameController::IsLinearFTUEEnabledOnStart() && AppController::IsPermanentNoAdsEnabled();
  return PagePicture::FileName(level.Metadata() ? level.Metadata()->title : "",
                               showsPosition ? level.CurrentLinearLevel() : 0,
                               Clock::Get().LocalNow());
}

}  // namespace

void ScreenCaptureController::RequestPermission(Callback<RequestPermissionResult> onAnswer) {
  using enum RequestPermissionResult;
  // A known answer calls back at once, inside this call; only ShouldAsk brings up the system's
  // question. A refusal already on record gives NoPermission, a fresh one Declined, and
  // OfferVideoForPicture relies on the difference.
  const GalleryPermission known = Gallery::Get().CheckPermission();
  if (known != GalleryPermission::ShouldAsk) {
    return onAnswer(known == GalleryPermission::Granted ? Granted : NoPermission);
  }
  Gallery::Get().RequestPermission({this, [onAnswer](GalleryPermission given) {
                                      onAnswer(given == GalleryPermission::Granted ? Granted
                                                                                   : Declined);
                                    }});
}

void ScreenCaptureController::RequestOpenSettings() {
  if (!Gallery::Get().CanOpenSettings()) return;
  Alerts::Get().Present(
      {.title = "Oops",
       .message = "You need to grant permission for this game to enable the Download feature.",
       .actions = {{"Settings", {this, [] { Gallery::Get().OpenSettings(); }}},
                   {"No, thanks", {}}}});
}

void ScreenCaptureController::OfferVideoForPicture(Callback<> onPaid) {
  RequestPermission({this, [this, onPaid](RequestPermissionResult answer) {
                       if (!onPaid) return;
                       // Only a refusal on record leads to the settings; a player who has just
                       // declined is left alone.
                       if (answer == RequestPermissionResult::NoPermission) RequestOpenSettings();
                       if (answer != RequestPermissionResult::Granted) return;
                       AppController::Instance()->PayAfterRewardedAd(
                           VideoPlacement, {this, [onPaid] { onPaid(); }});
                     }});
}

void ScreenCaptureController::Capture(bool isDailyResult) {
  // Sets the flag and reads its old value in one step, so a second call while a picture is under
  // way starts nothing.
  if (std::exchange(isCaptureInProcess, true)) return;
  StartRoutine(CaptureRoutine(isDailyResult));
}

Routine ScreenCaptureController::CaptureRoutine(bool isDailyResult) {
  // The level may be gone by the time that the gallery answers.
  const Ref<InGameUIController> hud = InGameUIController::Instance();
  const bool usesHudButton = !isDailyResult || GameController::IsLinearFTUEEnabledOnStart();
  if (hud && usesHudButton) hud->MoveDownloadImageButton(/*moveIn=*/false);
  co_await EndOfFrame();

  std::string png = TakePicture(isDailyResult);
  bool isSaved = false;
  if (!png.empty()) {
    lastSavedFileName = FileNameFor(*GameController::Instance());
    // The routine's own frame keeps png alive while it waits, so the reference stays valid until
    // the gallery answers.
    isSaved = co_await WaitForAnswer<bool>([this, &png](Callback<bool> done) {
      Gallery::Get().SaveImage(png, DeviceInfo::Get().ProductName(), lastSavedFileName, done);
    });
  }
  // After a failed save the bytes are cleared, which makes ProcessShare do nothing although
  // lastSavedFileName has already changed.
  lastSavedPng = isSaved ? std::move(png) : std::string();
  // Cleared before the signal, so that a listener may start the next capture from within it.
  isCaptureInProcess = false;
  onCaptureCompleted.Raise(isSaved);

  if (isSaved) co_await WaitSeconds(SavedPanelDelay);
  if (hud && usesHudButton) hud->MoveSavedPanel(/*moveIn=*/true, isSaved);
}

std::string ScreenCaptureController::TakePicture(bool isDailyResult) const {
  // An exception caught here has already unwound PagePicture's Restorer, so the page is back in
  // place before the error is logged.
  try {
    const Bitmap picture = useRenderTexture ? PagePicture::RenderAtFullSize(isDailyResult)
                                            : PagePicture::ReadFromScreen(isDailyResult);
    return picture.EncodePng(/*keepAlpha=*/false);
  } catch (const std::exception& error) {
    LogError("The picture could not be taken: {}", error.what());
    return {};
  }
}

void ScreenCaptureController::ProcessShare(std::string png) {
  if (lastSavedPng.empty()) return;
  // Only the gallery holds the file, so the share sheet is always handed the picture itself.
  Share::Get().Open({.filePath = JoinPath(TibController::PersistentDataPath(), lastSavedFileName),
                     .png = png.empty() ? lastSavedPng : std::move(png),
                     .text = DeviceInfo::Get().ProductName()},
                    {this, [this](bool) { onShareCompleted.Raise(); }});
}

void ScreenCaptureController::CaptureFrom(Component& owner, DownloadButton download,
                                          bool isDailyResult) {
  download.button->SetInteractable(false);
  TweenScale(download.button, 0, DownloadButtonSeconds)
      .Ease(Ease::OutBack)
      .Unscaled()
      .HideOnComplete(download.iconGroup);
  // Connected before Capture starts and dropped at the first result, so that each press hears one
  // outcome.
  onCaptureCompleted.Connect(&owner, [this, owner = &owner, download](bool isSaved) {
    onCaptureCompleted.Disconnect(owner);
    owner->StartRoutine(ShowDownloadOutcome(download, isSaved));
  });
  Capture(isDailyResult);
}

}  // namespace peel
