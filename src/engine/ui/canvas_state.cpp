/*
 * Works out a node's inherited state by recursing to the root first, then letting the node's own
 * canvas and its enabled modifiers change it.
 */
#include "engine/ui/canvas_state.h"

#include "engine/ui/canvas.h"

namespace peel {

CanvasState CanvasState::At(const Node& node) {
  CanvasState state = node.Parent() ? At(*node.Parent()) : CanvasState{};
  if (const Canvas* canvas = node.Find<Canvas>()) canvas->Modify(state);
  for (const auto& component : node.Components()) {
    const CanvasModifier* modifier = component->AsCanvasModifier();
    if (modifier && modifier->IsEnabled()) modifier->Modify(state);
  }
  return state;
}

}  // namespace peel
