#pragma once

#include <array>
#include <vector>

#include "engine/base/ambient.h"
#include "engine/ui/gesture.h"

namespace peel {

class PolygonCollider;

/// Delivers each frame's input to the handlers of pointer.h.
class PointerEvents : public Ambient<PointerEvents> {
 public:
  /// What a touch reached, for those who check what a tap did. `count` grows with each one.
  struct Reached {
    Ref<Node> node;
    uint64_t count = 0;
  };

  void Dispatch();

  /// The latest finished gesture that was a tap, and what took it (see Gesture::Follow).
  const Reached& LastTap() const { return lastTap; }
  /// The latest press of the first finger in the world, and the collider's node that had it.
  const Reached& LastColliderPress() const { return lastColliderPress; }
  /// The nearest collider at the point that has a handler, or null.
  Node* ColliderAt(Vec2 screenPoint);

 private:
  Gesture* GestureFor(const Touch& touch);
  void DispatchToColliders(const Input& input);

  std::array<Gesture, Input::MaxTouches> gestures;
  Ref<Node> pressedCollider;
  Ref<Node> hoveredCollider;
  std::vector<Ref<PolygonCollider>> colliderHits;
  Reached lastTap;
  Reached lastColliderPress;
};

}  // namespace peel
