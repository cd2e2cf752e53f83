#pragma once

#include "engine/tween/tween.h"
#include "tutorials/hands/page_hand.h"
#include "tutorials/tutorial_base.h"

namespace peel {

class Canvas;
class CanvasGroup;

/// A lesson that dims the page around one sticker, and points at it with a hand and a few words,
/// until the player taps it.
class TutorialTapSticker : public SavedTutorial {
 public:
  struct View {
    /// Stands on the target and keeps the hand and the words one size on screen, however the
    /// camera zooms.
    Ref<Node> pointer;
    PageHand hand;
    Ref<CanvasGroup> overlayCanvasGroup;
    /// A small canvas on the page, holding the words.
    Ref<Canvas> textCanvas;
    Ref<CanvasGroup> textTapTheSticker;
  };

  /// The hand and the words stand above the lifted sticker, which stands above the dimmer.
  static constexpr int TextSortingOrder = 9997;

  TutorialTapSticker(View view, std::string_view completedKey, std::string_view completedAtKey);
  /// A new view below `parent`, all hidden, whose words ask for a tap.
  static View BuildView(Node& parent, std::string_view text);

  void ShowText();
  void ShowHand(Vec2 offset = Vec2(0));
  void HideText();
  void HideOverlay();
  void HideIconHand();

  /// From the target to the words; world units at the camera's usual zoom.
  Vec2 textTapTheStickerOffset{0, 1.6f};

 protected:
  void OnWake() override;
  void LateUpdate() override;
  void SetupOverlayCanvas() const;
  /// Dims the page and brings the hand and the words in, unless the hand was hidden meanwhile.
  void OverlayAnimation();

  View view;
  Vec2 targetPosition{0};
  bool isHideHand = false;

 private:
  Sequence sequenceTutorial;
  Tween pulse;
};

}  // namespace peel
