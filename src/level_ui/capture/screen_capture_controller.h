#pragma once

#include "core/framework/scene_singleton.h"
#include "engine/base/signal.h"

namespace peel {

/// Saves the finished picture to the gallery.
// Not yet built: all of it. No scene has one, so the download button reports a failed save.
class ScreenCaptureController : public SceneSingleton<ScreenCaptureController> {
 public:
  enum class RequestPermissionResult { Granted = 0, Declined = 1, NoPermission = 2 };

  /// Has the next preview take its picture by itself.
  static bool ShouldDownloadImageOnPreviewInit() { return false; }
  static void SetShouldDownloadImageOnPreviewInit(bool /*value*/) {}

  /// Raised with whether the picture was stored.
  Signal<bool> onCaptureCompleted;

  void RequestPermission(Callback<RequestPermissionResult> onAnswer) {
    onAnswer(RequestPermissionResult::Declined);
  }
  void RequestOpenSettings() {}
  void Capture(bool /*isDailyResult*/) { onCaptureCompleted.Raise(false); }
};

}  // namespace peel
