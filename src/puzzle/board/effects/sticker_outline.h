#pragma once

#include "engine/assets/sprite.h"
#include "engine/scene/node.h"

namespace peel {

/// A thick border in the bookmark's colour: four shifted copies of a shape, behind a piece.
class StickerOutline : public Component {
 public:
  /// `sortingOrder` is that of the piece.
  void Initialize(const SpritePtr& sprite, int sortingOrder);
  void SetVisible(bool isVisible) { SetActive(isVisible); }
};

}  // namespace peel
