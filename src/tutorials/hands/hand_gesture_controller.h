#pragma once

#include "core/framework/scene_singleton.h"
#include "engine/tween/tween.h"
#include "tutorials/hands/page_hand.h"

namespace peel {

class Canvas;
class Image;

/// The hand that shows a gesture in a level, over and over until it is hidden. While it shows one
/// on the page, it ignores requests for another.
class HandGestureController : public SceneSingleton<HandGestureController> {
 public:
  struct View {
    PageHand page;
    Ref<Canvas> canvas;
    Ref<Image> imageHand;
  };

  explicit HandGestureController(View view) : view(view) {}
  static void AddTo(Node& root);

  /// When off, the gestures on the page do nothing.
  bool arePageGesturesEnabled = true;

  /// Drags from the first open card to its slot, or taps that slot. Both need such a card.
  void AnimatePlaceSticker();
  void AnimateTapSticker();
  void AnimateTapSticker(Vec2 worldPosition);
  /// Replaces whatever the hand was showing, or starts the hint button's tap over.
  void AnimateTapButtonHint();
  /// Also undoes a mirroring of its node and a change of its sorting order.
  void HideIconHand();

  const Sequence& GetSequence() const { return sequence; }
  int SortingOrder() const;
  void SetSortingOrder(int order);
  void ResetSortingOrder();

 private:
  bool CanShowOnPage() const { return arePageGesturesEnabled && !sequence; }

  View view;
  Sequence sequence;
  bool isTappingHintButton = false;  ///< Whether `sequence` is the hint button's.
};

}  // namespace peel
