#pragma once

#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace peel {

/// A curtain that fades in over the screen and out again, on real time. It belongs on an inactive
/// full-screen panel with a CanvasGroup.
class FadeController : public Component {
 public:
  /// Each stops the other, whose action is then dropped. So is the action of a repeated call.
  void ShowFade(Callback<> action = nullptr, int delayInFrames = 0);
  void HideFade(Callback<> action = nullptr, int delayInFrames = 0);

 private:
  Routine FadeTo(float alpha, Callback<> action, int delayInFrames);

  RoutineHandle fading;
  bool isFadingIn = false;
};

}  // namespace peel
