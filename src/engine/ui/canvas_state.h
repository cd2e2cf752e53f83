#pragma once

#include <optional>

#include "engine/scene/node.h"

namespace peel {

/// What a node inherits from the canvases, groups and clips above it.
struct CanvasState {
  float opacity = 1;
  std::optional<Rect> clip;  ///< In the world.
  bool isShown = true;       ///< False under a disabled canvas.
  bool isInteractable = true;
  bool blocksRaycasts = true;

  /// The state of `node`, with its own components counted in.
  static CanvasState At(const Node& node);
};

/// A component that changes the state of its node and of everything below it while it is enabled.
class CanvasModifier : public Component {
 public:
  CanvasModifier* AsCanvasModifier() override { return this; }
  virtual void Modify(CanvasState& state) const = 0;
};

}  // namespace peel
