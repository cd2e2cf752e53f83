#pragma once

#include "engine/routine/task.h"
#include "tutorials/page/tutorial_tap_sticker.h"

namespace peel {

/// When the first sticker that opens a page of its own is placed, points at it and holds the
/// level until the player taps it open.
class TutorialNestedBookUIController : public TutorialTapSticker {
 public:
  static constexpr std::string_view PrefsTutorialNestedBook = "TutorialNestedBook";
  static constexpr std::string_view PrefsTutorialNestedBookCompletedAt =
      "TutorialNestedBookCompletedAt";

  explicit TutorialNestedBookUIController(View view)
      : TutorialTapSticker(view, PrefsTutorialNestedBook, PrefsTutorialNestedBookCompletedAt) {}

  void OnFirstStickerInteractableClicked();
  void EnableInGamePowerUps() const;

 protected:
  void OnStart() override;
  void PlayTutorial() override;
  void StopTutorial() override;

 private:
  Routine PlayRoutine();

  bool isPlaying = false;
};

}  // namespace peel
