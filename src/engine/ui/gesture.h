#pragma once

#include <optional>
#include <vector>

#include "engine/input/input.h"
#include "engine/ui/pointer.h"

namespace peel {

/// Turns the course of one finger into pointer events.
class Gesture {
 public:
  /// Pixels that a finger must travel before its press becomes a drag.
  static constexpr float DragThreshold = 10;

  /// Room for the nodes under a finger, so that a drag over the deepest screens allocates nothing.
  Gesture() {
    hovered.reserve(TypicalDepth);
    hoveredBefore.reserve(TypicalDepth);
  }

  bool IsRunning() const { return isRunning; }
  int64_t Finger() const { return event.finger; }

  /// Sends the events of this frame. When the finger lifts on what it pressed it gives what took
  /// the tap: the node that had the click, or the press if nothing above it takes clicks. That
  /// handle is empty when the tap destroyed its node. None for a drag, or a lift elsewhere.
  std::optional<Ref<Node>> Follow(const Touch& touch);

 private:
  static constexpr size_t TypicalDepth = 64;

  void Press(Node* hit);
  void Move();
  void BeginDrag();
  std::optional<Ref<Node>> Release(const Ref<Node>& hit);
  void Hover(Node* hit);

  PointerEvent event;
  Ref<Node> touched;  ///< That of the graphic that the finger came down on.
  Ref<Node> pressed;
  Ref<Node> dragged;
  std::vector<Ref<Node>> hovered;  ///< Innermost first.
  std::vector<Ref<Node>> hoveredBefore;
  bool isRunning = false;
  bool hasTravelled = false;
};

}  // namespace peel
