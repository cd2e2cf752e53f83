#pragma once

#include "engine/ui/controls/control.h"

namespace peel {

/// Raises `onClick` when tapped. Graphic::SetMinTouchSize makes it easier to hit than to see.
class Button : public Control, public ClickHandler {
 public:
  Signal<> onClick;

  void OnPointerClick(const PointerEvent&) override {
    if (IsInteractable()) onClick.Raise();
  }
};

}  // namespace peel
