#pragma once

#include <string>
#include <string_view>

#include "core/framework/scene_singleton.h"
#include "engine/base/signal.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text.h"

namespace peel {

/// Saves the finished page to the gallery as a picture. It lives in "Main", since the menu asks it
/// for permission too.
class ScreenCaptureController : public SceneSingleton<ScreenCaptureController> {
 public:
  enum class RequestPermissionResult {
    Granted = 0,
    Declined = 1,      ///< The player refused just now.
    NoPermission = 2,  ///< Refused for good.
  };

  /// With `useRenderTexture` a picture has its page's own size, and otherwise the screen's.
  explicit ScreenCaptureController(bool useRenderTexture) : useRenderTexture(useRenderTexture) {}

  /// Has the next preview take its picture by itself.
  static bool ShouldDownloadImageOnPreviewInit() { return Instance()->shouldDownloadOnPreview; }
  static void SetShouldDownloadImageOnPreviewInit(bool value) {
    Instance()->shouldDownloadOnPreview = value;
  }

  void RequestPermission(Callback<RequestPermissionResult> onAnswer);
  /// Offers the way to the system's settings.
  void RequestOpenSettings();
  /// What every download button does: asks for permission, then plays the video that pays for it.
  void OfferVideoForPicture(Callback<> onPaid);

  /// Takes the open level's picture. Ignored until the last one has completed.
  void Capture(bool isDailyResult);
  /// Shares the last picture saved, or `png` under its name. Does nothing when there is none.
  void ProcessShare(std::string png = {});

  /// Raised with whether the picture was stored.
  Signal<bool> onCaptureCompleted;
  Signal<> onShareCompleted;

  /// A result screen's download button, and what it shows while its picture is saved.
  struct DownloadButton {
    Ref<Button> button;
    Ref<Node> iconGroup;
    Ref<Text> outcome;
  };
  /// Shrinks the button away, takes the picture, then brings the button back with the outcome
  /// written beside it. The wait ends with `owner`.
  void CaptureFrom(Component& owner, DownloadButton download, bool isDailyResult);

 private:
  Routine CaptureRoutine(bool isDailyResult);
  /// Empty, with the error logged, when anything goes wrong.
  std::string TakePicture(bool isDailyResult) const;

  bool useRenderTexture;
  bool isCaptureInProcess = false;
  bool shouldDownloadOnPreview = false;
  std::string lastSavedFileName;
  std::string lastSavedPng;
};

}  // namespace peel
