#pragma once

#include <optional>

#include "engine/base/callback.h"
#include "engine/base/math.h"
#include "level_ui/hud/hud_view.h"

namespace peel {

/// What a finished page offers: the way on to the result, and saving the picture.
class HudResultButtons {
 public:
  void ShowResultButton();
  /// `interactable` applies once it has slid in, where it defaults to true, or at once when it
  /// slides out, where it defaults to false.
  void MoveResultButton(bool moveIn, std::optional<bool> interactable = std::nullopt);
  void SetButtonResultInteractable(bool interactable);
  /// Makes `onClickAction` the only thing that the button does.
  void SetButtonResultOnClickListener(Callback<> onClickAction);

  void ShowDownloadButton();
  void MoveDownloadImageButton(bool moveIn);
  void MoveSavedPanel(bool moveIn, bool isSaveSuccess);
  /// For when the two stand on the overlay rather than on the page.
  void HideShadowDownloadImageButton();
  void HideResultOverlay();

  void ButtonResult_OnClick();
  void ButtonDownload_OnClick();

 protected:
  explicit HudResultButtons(HudResultView view) : view(view) {}

  void SetupResultButtons();
  void FadeResultOverlayIn();

 private:
  /// Anchored positions, so that they hold when the screen turns.
  struct Track {
    Vec2 in{0};
    Vec2 out{0};
  };

  void MoveButton(Button& button, const Track& track, bool moveIn, bool interactable);
  void SlideSavedPanelOut();
  void CapturePicture();

  HudResultView view;
  Track resultTrack;
  Track downloadTrack;
};

}  // namespace peel
