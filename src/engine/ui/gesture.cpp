/*
 * Follow turns a finger's state for one frame into events: hover changes first, then the press,
 * the movement and the release. The later steps work on the nodes that Press and BeginDrag
 * remembered, not on whatever lies under the finger by then. A drag taken by another node ends the
 * press early, so the lift that follows is no click.
 */
#include "engine/ui/gesture.h"

#include <algorithm>

#include "engine/ui/canvases.h"
#include "engine/ui/pointer_handlers.h"

namespace peel {
namespace {

Node* NodeAt(Vec2 screenPoint) {
  Graphic* graphic = Canvases::Get().TopmostAt(screenPoint);
  return graphic ? &graphic->GetNode() : nullptr;
}

// Climbs to the first drag handler that wants this event. If each declines, the nearest one gets
// the drag after all.
Node* DragTakerFor(Node* touched, const PointerEvent& event) {
  Node* nearest = NearestWith<DragHandler>(touched);
  for (Node* node = nearest; node; node = NearestWith<DragHandler>(node->Parent())) {
    if (HandlerOn<DragHandler>(*node)->WantsDrag(event)) return node;
  }
  return nearest;
}

bool Has(const std::vector<Ref<Node>>& nodes, const Ref<Node>& node) {
  return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
}

}  // namespace

std::optional<Ref<Node>> Gesture::Follow(const Touch& touch) {
  if (touch.phase == TouchPhase::Stationary) return std::nullopt;
  event.finger = touch.finger;
  event.position = touch.position;
  event.delta = touch.delta;
  // A handle, since any handler may destroy it.
  const Ref<Node> hit = touch.phase == TouchPhase::Canceled ? nullptr : NodeAt(touch.position);
  // A canceled touch hits nothing, so this sends the exits, and Release then finds no match for a
  // click.
  Hover(hit.Get());
  if (touch.phase == TouchPhase::Began) Press(hit.Get());
  if (touch.delta != Vec2(0)) Move();
  return touch.IsOver() ? Release(hit) : std::nullopt;
}

void Gesture::Press(Node* hit) {
  isRunning = true;
  hasTravelled = false;
  event.pressPosition = event.position;
  touched = hit;
  pressed = NearestWith<PressHandler, ClickHandler>(hit);
  SendToHandlers(pressed, &PressHandler::OnPointerDown, event);
  // A handler may destroy the node it is called on; the handle is then empty and the climb ends.
  for (Ref<Node> node = touched; node; node = node ? node->Parent() : nullptr) {
    SendToHandlers(node, &DragHandler::OnDragPossible, event);
  }
}

void Gesture::Move() {
  // Measured from the press, not the last frame: a finger from (100, 100) to (106, 108) has gone
  // exactly 10 pixels and begins a drag.
  if (!hasTravelled && Distance(event.pressPosition, event.position) >= DragThreshold) BeginDrag();
  SendToHandlers(dragged, &DragHandler::OnDrag, event);
}

void Gesture::BeginDrag() {
  // Set even if nobody takes the drag, so that the search runs once per press.
  hasTravelled = true;
  // The touched graphic may be gone by now, as a card's picture is once it is picked up.
  dragged = DragTakerFor(touched ? touched.Get() : pressed.Get(), event);
  if (!dragged) return;
  if (dragged != pressed) {
    // Emptied before the call, so that Release can neither send a second OnPointerUp nor count a
    // click.
    SendToHandlers(std::exchange(pressed, nullptr), &PressHandler::OnPointerUp, event);
  }
  SendToHandlers(dragged, &DragHandler::OnBeginDrag, event);
}

std::optional<Ref<Node>> Gesture::Release(const Ref<Node>& hit) {
  isRunning = false;
  const bool isClick = pressed && pressed == NearestWith<PressHandler, ClickHandler>(hit.Get());
  SendToHandlers(pressed, &PressHandler::OnPointerUp, event);
  // A node that only watches presses, such as a touch blocker, passes the click on upward.
  std::optional<Ref<Node>> tapped;
  if (isClick) {
    Node* clicked = NearestWith<ClickHandler>(pressed.Get());
    tapped = clicked ? clicked : pressed.Get();
    SendToHandlers(clicked, &ClickHandler::OnPointerClick, event);
  }
  SendToHandlers(std::exchange(dragged, nullptr), &DragHandler::OnEndDrag, event);
  Hover(nullptr);
  return tapped;
}

// Compares the chains of nodes under the finger. Moving between two buttons of one panel exits the
// first and enters the second, while the panel hears nothing. Swapping the lists keeps the room
// that both have reserved.
void Gesture::Hover(Node* hit) {
  std::swap(hovered, hoveredBefore);
  hovered.clear();
  for (Node* node = hit; node; node = node->Parent()) hovered.emplace_back(node);
  for (const Ref<Node>& node : hoveredBefore) {
    if (!Has(hovered, node)) SendToHandlers(node, &HoverHandler::OnPointerExit, event);
  }
  for (const Ref<Node>& node : hovered) {
    if (!Has(hoveredBefore, node)) SendToHandlers(node, &HoverHandler::OnPointerEnter, event);
  }
}

}  // namespace peel
