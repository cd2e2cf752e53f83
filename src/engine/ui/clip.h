#pragma once

#include "engine/ui/canvas_state.h"

namespace peel {

/// Cuts the drawing and the touches of a subtree to its node's rectangle. A nested canvas with
/// override sorting breaks out of it.
class Clip : public CanvasModifier {
 public:
  void Modify(CanvasState& state) const override {
    const Rect own = GetNode().WorldRect();
    state.clip = state.clip ? state.clip->Intersection(own) : own;
  }
};

}  // namespace peel
