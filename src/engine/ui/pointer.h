#pragma once

#include "engine/base/signal.h"
#include "engine/scene/node.h"

namespace peel {

/// One finger's gesture so far. Points are screen pixels, y up.
struct PointerEvent {
  int64_t finger = 0;
  Vec2 position{0};
  Vec2 delta{0};  ///< Since the last frame.
  Vec2 pressPosition{0};
  float wheel = 0;  ///< Notches, for OnWheel.
};

// A component takes part in gestures by deriving from these. An event goes to the nearest node,
// from the touched graphic upward, that has an enabled handler of its kind, and to all of that
// node's. Whoever takes a press or a drag keeps it until the finger lifts, wherever it goes.

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) = 0;
  /// Also comes, with no click, when another node takes the gesture as a drag.
  virtual void OnPointerUp(const PointerEvent& event) = 0;

 protected:
  ~PressHandler() = default;
};

class ClickHandler {
 public:
  /// The finger lifted over the node that it came down on.
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~ClickHandler() = default;
};

/// A handler can hand a drag on to another, such as a scroll view, by calling these on it.
class DragHandler {
 public:
  /// Asked when the finger starts to move. Declining offers the drag to the handlers further up;
  /// if all decline, the nearest has it after all.
  virtual bool WantsDrag(const PointerEvent&) const { return true; }
  /// A finger came down, and may yet drag.
  virtual void OnDragPossible(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent& event) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

/// Unlike the others, these reach every node from the touched graphic upward. A finger enters
/// before it presses, and exits after it lifts.
class HoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent& event) = 0;
  virtual void OnPointerExit(const PointerEvent& event) = 0;

 protected:
  ~HoverHandler() = default;
};

class WheelHandler {
 public:
  virtual void OnWheel(const PointerEvent& event) = 0;

 protected:
  ~WheelHandler() = default;
};

/// For a component beside a collider in the world: the first finger, as the main camera sees it.
/// The interface does not shield a collider; a handler that minds asks Canvases::IsOverLayer.
class ColliderPressHandler {
 public:
  virtual void OnColliderPressed() = 0;
  /// The finger that pressed it lifted, over it or not.
  virtual void OnColliderReleased() {}
  virtual void OnColliderEntered() {}
  virtual void OnColliderExited() {}
  /// Whether a press at that screen point would do anything, for checks of what a tap will do.
  virtual bool TakesPressAt(Vec2 /*screenPoint*/) const { return true; }

 protected:
  ~ColliderPressHandler() = default;
};

/// Takes the presses, clicks and drags on its node, and raises them as signals.
class PointerTrigger : public Component,
                       public PressHandler,
                       public ClickHandler,
                       public DragHandler {
 public:
  Signal<const PointerEvent&> onDown, onUp, onClick, onBeginDrag, onDrag, onEndDrag;

  void OnPointerDown(const PointerEvent& event) override { onDown.Raise(event); }
  void OnPointerUp(const PointerEvent& event) override { onUp.Raise(event); }
  void OnPointerClick(const PointerEvent& event) override { onClick.Raise(event); }
  void OnBeginDrag(const PointerEvent& event) override { onBeginDrag.Raise(event); }
  void OnDrag(const PointerEvent& event) override { onDrag.Raise(event); }
  void OnEndDrag(const PointerEvent& event) override { onEndDrag.Raise(event); }
};

}  // namespace peel
