#pragma once

#include "engine/routine/task.h"
#include "tutorials/page/tutorial_tap_sticker.h"

namespace peel {

/// On a page whose building is already in place, points at the one whose inside opens first, and
/// holds the level until the player taps it. Until then no power-up lesson starts.
class TutorialBuildStickerUIController : public TutorialTapSticker {
 public:
  static constexpr std::string_view PrefsTutorialBuildSticker = "TutorialBuildSticker";
  static constexpr std::string_view PrefsTutorialBuildStickerCompletedAt =
      "TutorialBuildStickerCompletedAt";

  explicit TutorialBuildStickerUIController(View view)
      : TutorialTapSticker(view, PrefsTutorialBuildSticker, PrefsTutorialBuildStickerCompletedAt) {}

  /// From the target to the hand; world units.
  Vec2 handContainerOffset{0.4f, -0.5f};

  void TrackFtueBuildSticker() const;
  void TrackAndCompleteTutorial();

 protected:
  void OnStart() override;
  void PlayTutorial() override;
  void StopTutorial() override;

 private:
  Routine PlayRoutine();
};

}  // namespace peel
