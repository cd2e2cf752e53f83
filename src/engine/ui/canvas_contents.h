#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/canvas_state.h"
#include "engine/ui/graphic.h"

namespace peel {

class Canvas;

/// A canvas's subtree as a flat list in drawing order, made anew only when the tree has changed.
class CanvasContents {
 public:
  CanvasContents() = default;
  /// The list points into the original's subtree, so a copy starts with none.
  CanvasContents(const CanvasContents&) {}

  void Draw(const Canvas& canvas, DrawList& list);
  /// Appends the graphics that take a touch at `worldPoint`, the topmost first.
  void Raycast(const Canvas& canvas, Vec2 worldPoint, std::vector<Ref<Graphic>>& hits);

 private:
  /// One of the three pointers is set. The parts up to `end` lie under a canvas or a modifier.
  struct Part {
    Graphic* graphic = nullptr;
    const CanvasModifier* modifier = nullptr;
    const Canvas* nested = nullptr;
    size_t end = 0;
  };

  /// Brings the list up to date and returns the state that it starts in.
  CanvasState Prepare(const Canvas& canvas);
  void Collect(const Node& node, bool isTop);
  template <class Visitor>
  void Walk(size_t begin, size_t end, const CanvasState& state, bool takesTouches,
            const Visitor& visitor) const;

  std::vector<Part> parts;
  uint64_t structureVersion = 0;
};

}  // namespace peel
