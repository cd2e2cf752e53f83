#pragma once

#include "engine/ui/pointer.h"

namespace peel {

/// Keeps a touch on its part of the display from also reaching the stickers on the page.
class UITouchBlocker : public Component, public HoverHandler, public PressHandler {
 public:
  void OnPointerEnter(const PointerEvent&) override { Block(); }
  void OnPointerExit(const PointerEvent&) override { Unblock(); }
  void OnPointerDown(const PointerEvent&) override { Block(); }
  void OnPointerUp(const PointerEvent&) override { Unblock(); }

 private:
  static void Block();
  static void Unblock();
};

}  // namespace peel
