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
  void Dispatch();

 private:
  Gesture* GestureFor(const Touch& touch);
  void DispatchToColliders(const Input& input);
  /// The nearest collider at the point that has a handler, or null.
  Node* ColliderAt(Vec2 screenPoint);

  std::array<Gesture, Input::MaxTouches> gestures;
  Ref<Node> pressedCollider;
  Ref<Node> hoveredCollider;
  std::vector<Ref<PolygonCollider>> colliderHits;
};

}  // namespace peel
