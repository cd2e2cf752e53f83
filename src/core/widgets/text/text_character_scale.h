#pragma once

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

namespace peel {

/// Pops the characters of the text beside it in, one after another. A warped text keeps its bend.
class TextCharacterScale : public Component {
 public:
  /// Hides the text at once. It ends when the last character has begun to grow.
  Routine StartScale();

  float scaleStart = 0.25f;
  float scaleDuration = 0.75f;
  float delayBetweenCharacter = 0.025f;
  Ease curve = Ease::OutBack;

 private:
  void Grow(size_t index);
};

}  // namespace peel
