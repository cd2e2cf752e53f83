/*
 * Carries references to the parts of the free prize popup from the function that builds them to
 * the controller that updates them.
 */
#pragma once

#include <vector>

#include "engine/base/ref.h"

namespace peel {

class Button;
class FreePrizeProgressBarGiftUI;
class FreePrizeResultGiftUI;
class ImageShineEffect;
class Node;
class Slider;
class Text;
namespace ui {
class PopupFrame;
}

struct FreePrizeView {
  Ref<ui::PopupFrame> popup;
  Ref<Text> countdownTimePopupText;
  Ref<Text> textStars;
  Ref<Button> buttonInfo;

  Ref<Slider> progressBarFiller;
  /// One of each for every tier. A tick covers its checkpoint's star.
  std::vector<Ref<Node>> checkpointTicks;
  // In the order of PrizeTiers, like the ticks.
  std::vector<Ref<FreePrizeProgressBarGiftUI>> gifts;

  Ref<Button> popUpCannotClaimButton;
  // The label of popUpCannotClaimButton, not a separate line.
  Ref<Text> cannotClaimText;
  Ref<Node> claimButtons;
  Ref<Button> popUpClaimButton;
  Ref<Button> popUpClaimX2Button;
  Ref<ImageShineEffect> claimX2Shine;
  // Starts hidden, even where the popup is built with room for it.
  Ref<Button> popupStarMultiplierButton;
  Ref<ImageShineEffect> starMultiplierShine;

  Ref<FreePrizeResultGiftUI> resultGift;
};

FreePrizeView BuildFreePrizeView(Node& parent, bool showStarMultiplierButton);

}  // namespace peel
