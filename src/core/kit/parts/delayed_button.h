#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace peel::ui {

/// Holds the button on its node back for a moment, so that the offer beside it is seen first.
class DelayedButton : public Component {
 public:
  /// Hides the button, then after that much real time pops it in and lets it be pressed.
  void RevealAfter(float seconds);
  /// Hides it, and calls off a reveal.
  void Conceal();

 private:
  Tween reveal;
};

}  // namespace peel::ui
