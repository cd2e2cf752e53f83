#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace peel {

class StickerSlot;

/// On a filled slot whose sticker opens a nested book: it wiggles and echoes under a bouncing
/// arrow, for as long as this is enabled.
class InteractableStickerAnimation : public Component {
 public:
  /// Holds the echoes and the arrow, which a picture of the page leaves out.
  Ref<Node> IndicatorContainer() const { return nestedIndicatorContainer; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void AddWiggle();
  void AddEcho(const StickerSlot& slot, float startTime);
  void AddArrow(const StickerSlot& slot);

  Ref<Node> nestedIndicatorContainer;
  Sequence sequence;
};

}  // namespace peel
