#pragma once

#include "engine/ui/controls/button.h"

namespace peel {

/// The game's button: it reports each click, so that one listener gives them all a sound and a tap.
class ButtonEx : public Button {
 public:
  /// Raised with the button's node, before the button's own `onClick`.
  static inline Signal<Node&> onAnyClick;

  void OnPointerClick(const PointerEvent& event) override {
    if (IsInteractable()) onAnyClick.Raise(GetNode());
    Button::OnPointerClick(event);
  }
};

}  // namespace peel
