#pragma once

#include <cstdint>
#include <vector>

#include "engine/ui/canvas_state.h"
#include "engine/ui/graphic.h"

namespace peel {

class Canvas;

/// A canvas's subtree as a flat list in drawing order. When the subtree changes, the list is made
/// again from the old one: only the nodes whose subtree changed are walked, and what lies below
/// the others is carried over as it was.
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
  /// A listed node: its parts and those of its subtree, and the spans of its subtree (itself
  /// first, then each listed child's in turn) up to `spansEnd`.
  struct Span {
    const Node* node = nullptr;
    size_t partsBegin = 0;
    size_t partsEnd = 0;
    size_t spansEnd = 0;
  };
  static constexpr size_t None = SIZE_MAX;

  /// Brings the list up to date and returns the state that it starts in.
  CanvasState Prepare(const Canvas& canvas);
  /// Lists `node`'s subtree; `old` is its span in the former list, or None.
  void Collect(const Node& node, bool isTop, size_t old);
  /// The former span of `child`, looked for among the children of the former span `parent`
  /// from `next` on, then from the first.
  size_t FormerSpanOf(const Node& child, size_t parent, size_t next) const;
  /// Carries a former span and its subtree over unchanged.
  void CarryOver(size_t old);
  template <class Visitor>
  void Walk(size_t begin, size_t end, const CanvasState& state, bool takesTouches,
            const Visitor& visitor) const;

  std::vector<Part> parts;
  std::vector<Span> spans;
  // The former list while a new one is made; kept for its room.
  std::vector<Part> formerParts;
  std::vector<Span> formerSpans;
  uint64_t listedAt = 0;
};

}  // namespace peel
