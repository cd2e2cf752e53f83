#pragma once

#include "economy/free_prize/free_prize_controller.h"
#include "engine/base/callback.h"
#include "engine/tween/tween.h"

namespace peel {

class Image;
namespace ui {
class Element;
}

/// A tier's small gift above the popup's bar. `ProgressBarGift` makes one.
class FreePrizeProgressBarGiftUI : public Component {
 public:
  void UpdateSprite(bool isOpen) { topGiftImage->SetActive(!isOpen); }
  void SetBadge(bool isShown);

 private:
  friend ui::Element ProgressBarGift(PrizeTier tier);

  Ref<Node> topGiftImage;
  Ref<Node> notificationImage;
  Ref<Node> shiningParticle;
};

ui::Element ProgressBarGift(PrizeTier tier);

/// The large gift of a claim, which covers the screen and shakes until a press opens it.
/// `ResultGift` makes one.
class FreePrizeResultGiftUI : public Component {
 public:
  /// `onOpened` runs a moment after the lid has come off, when only the dimmer is left.
  void Show(PrizeTier tier, Callback<> onOpened);
  void Hide() { SetActive(false); }

 private:
  friend ui::Element ResultGift();
  Routine ShowRoutine(Callback<> onOpened);
  Routine OpenRoutine();

  Ref<Node> giftResultUI;
  Ref<Image> topImage;
  Ref<Image> bottomImage;
  Ref<Node> particleConfetti;
  Ref<Node> rectRibbon;
  Ref<Node> rectTextTapToClaim;
  Sequence shakeGiftSequence;
};

/// It starts hidden.
ui::Element ResultGift();

}  // namespace peel
