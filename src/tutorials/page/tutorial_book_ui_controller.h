#pragma once

#include "engine/routine/task.h"
#include "engine/tween/tween.h"
#include "tutorials/hands/page_hand.h"
#include "tutorials/tutorial_base.h"

namespace peel {

class StickerUI;

/// The very first lesson: a hand drags the first card of the tray to its slot, and nothing else can
/// be picked, moved or used until that sticker sticks.
class TutorialBookUIController : public SavedTutorial {
 public:
  static constexpr std::string_view PrefsTutorialBook = "TutorialBook";
  static constexpr std::string_view PrefsTutorialBookCompletedAt = "TutorialBookCompletedAt";

  explicit TutorialBookUIController(PageHand hand)
      : SavedTutorial(PrefsTutorialBook, PrefsTutorialBookCompletedAt), hand(hand) {}

  static bool IsTutorialCompleted();
  void HideIconHand();

 protected:
  void OnWake() override;
  void OnStart() override;
  void PlayTutorial() override;
  void StopTutorial() override;

 private:
  Routine PlayRoutine();
  void AnimatePlaceSticker(Ref<StickerUI> card, Vec2 target);

  PageHand hand;
  Sequence sequencePlaceSticker;
};

}  // namespace peel
