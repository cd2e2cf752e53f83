#pragma once

#include "engine/base/callback.h"
#include "engine/tween/tween.h"

namespace peel {

struct FlashOptions {
  /// The delay before it starts.
  float insertAt = 0;
  /// Of the rise and the fall together; it stays at its brightest for `waitDuration` between them.
  float duration = 0.15f;
  float waitDuration = 0.025f;
  float intensity = 1;
};

/// Flashes the main image of the widget that it is on white.
class UIFlash : public Component {
 public:
  /// A flash that is under way starts again instead, and keeps its own callback.
  void Flash(Callback<> onComplete = {}, FlashOptions options = {});

 private:
  Sequence sequence;
};

}  // namespace peel
