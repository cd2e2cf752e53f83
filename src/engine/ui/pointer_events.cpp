/*
 * Passes one frame of input on in a fixed order: colliders in the world, then each touch to the
 * Gesture that follows it, then the wheel. The collider part follows a single pointer and
 * remembers the hovered and pressed nodes between frames, which is how it tells enter, exit, press
 * and release apart. Taps and collider presses are stored with a running count, so a repeat on the
 * same node still shows as new.
 */
#include "engine/ui/pointer_events.h"

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvases.h"
#include "engine/ui/pointer_handlers.h"

namespace peel {
namespace {

void DispatchWheel(const Input& input) {
  if (input.Wheel() == 0) return;
  const PointerEvent event{.position = input.PointerPosition(), .wheel = input.Wheel()};
  if (const Graphic* graphic = Canvases::Get().TopmostAt(event.position)) {
    SendToHandlers(NearestWith<WheelHandler>(&graphic->GetNode()), &WheelHandler::OnWheel, event);
  }
}

}  // namespace

void PointerEvents::Dispatch() {
  const Input& input = Input::Get();
  DispatchToColliders(input);
  for (const Touch& touch : input.Touches()) {
    Gesture* gesture = GestureFor(touch);
    if (!gesture) continue;
    if (const auto tapped = gesture->Follow(touch)) lastTap = {*tapped, lastTap.count + 1};
  }
  DispatchWheel(input);
}

// A new touch takes the first idle gesture, and later phases find theirs by finger. The result is
// null when nothing matches, and Dispatch then skips that touch.
Gesture* PointerEvents::GestureFor(const Touch& touch) {
  for (Gesture& gesture : gestures) {
    const bool isMatch = touch.phase == TouchPhase::Began
                             ? !gesture.IsRunning()
                             : gesture.IsRunning() && gesture.Finger() == touch.finger;
    if (isMatch) return &gesture;
  }
  return nullptr;
}

void PointerEvents::DispatchToColliders(const Input& input) {
  const bool isTouching = input.PointerHeld() || input.PointerReleased();
  const auto hover = [this](Ref<Node> node) {
    if (node == hoveredCollider) return;
    // The new node is stored before any handler runs, and the old one hears its exit before the
    // new one hears its entry.
    SendToHandlers(std::exchange(hoveredCollider, node), &ColliderPressHandler::OnColliderExited);
    SendToHandlers(node, &ColliderPressHandler::OnColliderEntered);
  };

  hover(isTouching ? ColliderAt(input.PointerPosition()) : nullptr);
  if (input.PointerPressed()) {
    pressedCollider = hoveredCollider;
    if (pressedCollider) lastColliderPress = {pressedCollider, lastColliderPress.count + 1};
    SendToHandlers(pressedCollider, &ColliderPressHandler::OnColliderPressed);
  } else if (!input.PointerHeld()) {
    SendToHandlers(std::exchange(pressedCollider, nullptr),
                   &ColliderPressHandler::OnColliderReleased);
    hover(nullptr);
  }
}

Node* PointerEvents::ColliderAt(Vec2 screenPoint) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return nullptr;
  Physics::Get().OverlapPoint(camera->ScreenToWorld(screenPoint), colliderHits,
                              camera->CullingMask());
  Node* nearest = nullptr;
  for (const Ref<PolygonCollider>& collider : colliderHits) {
    Node& node = collider->GetNode();
    // A collider without a running handler is passed over, so it does not block one behind it.
    if (!HandlerOn<ColliderPressHandler>(node)) continue;
    // At equal depth the later hit wins.
    if (!nearest || node.WorldDepth() <= nearest->WorldDepth()) nearest = &node;
  }
  return nearest;
}

}  // namespace peel
