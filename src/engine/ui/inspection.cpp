/*
 * These answers follow the way a touch is resolved: TouchTakerAt starts from the topmost graphic,
 * and TapPointOf tries points of the visible rectangle until one reaches the node. VisibleRectOf
 * supplies that rectangle, and none for a node that IsShown rules out.
 */
#include "engine/ui/inspection.h"

#include "engine/base/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvases.h"
#include "engine/ui/controls/control.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/pointer_handlers.h"

namespace peel {
namespace {

/// Where a rectangle is tried for a touch, as fractions of each side.
constexpr float TapFractions[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};

// Sorts the converted corners again, in case the conversion swaps their order on an axis. With no
// canvas the rectangle is returned unconverted.
Rect OnScreen(const Canvas* canvas, const Rect& worldRect) {
  if (!canvas) return worldRect;
  const Vec2 a = canvas->WorldToScreen(worldRect.min);
  const Vec2 b = canvas->WorldToScreen(worldRect.max);
  return {Min(a, b), Max(a, b)};
}

bool Reaches(Vec2 screenPoint, const Node& node) {
  const Node* taker = TouchTakerAt(screenPoint);
  if (!taker) return false;
  // A node with its own handler must take the touch itself; a button nested in it doesn't count.
  // Any other node, such as a label, is also reached through something inside it or through the
  // handler above it.
  if (HandlerOn<PressHandler>(node) || HandlerOn<ClickHandler>(node)) return taker == &node;
  return taker->IsWithin(node) || taker == NearestWith<PressHandler, ClickHandler>(node.Parent());
}

}  // namespace

Rect ScreenRectOf(const Node& node) {
  return OnScreen(node.FindInParents<Canvas>(), node.WorldRect());
}

bool IsShown(const Node& node) {
  if (!node.IsActiveInHierarchy() || !node.FindInParents<Canvas>()) return false;
  const CanvasState state = CanvasState::At(node);
  return state.isShown && state.opacity > 0 && node.WorldTransform().IsInvertible();
}

std::optional<Rect> VisibleRectOf(const Node& node) {
  if (!IsShown(node)) return std::nullopt;
  Rect rect = ScreenRectOf(node).Intersection(Screen::Get().Area());
  if (const std::optional<Rect> clip = CanvasState::At(node).clip) {
    // Must come before OnScreen, whose sorting could turn a clip with crossed corners into a real
    // area.
    if (clip->IsEmpty()) return std::nullopt;
    rect = rect.Intersection(OnScreen(node.FindInParents<Canvas>(), *clip));
  }
  return rect.IsEmpty() ? std::nullopt : std::optional(rect);
}

Node* TouchTakerAt(Vec2 screenPoint) {
  const Graphic* graphic = Canvases::Get().TopmostAt(screenPoint);
  if (!graphic) return nullptr;
  Node* handler = NearestWith<PressHandler, ClickHandler>(&graphic->GetNode());
  return handler ? handler : &graphic->GetNode();
}

std::optional<Vec2> TapPointOf(const Node& node) {
  const std::optional<Rect> rect = VisibleRectOf(node);
  if (!rect) return std::nullopt;
  // Up to 25 points, the row at middle height first. For a visible part of 100 by 40 at the origin
  // they begin with (50, 20), (25, 20) and (75, 20).
  for (const float y : TapFractions) {
    for (const float x : TapFractions) {
      if (const Vec2 point = rect->PointAt({x, y}); Reaches(point, node)) return point;
    }
  }
  return std::nullopt;
}

bool IsTappable(const Node& node) {
  if (!HandlerOn<PressHandler>(node) && !HandlerOn<ClickHandler>(node)) return false;
  const Control* control = node.Find<Control>();
  // A node without a Control has nothing to disable it, so only reach decides.
  return (!control || control->IsInteractable()) && TapPointOf(node);
}

void ScrollIntoView(const Node& node) {
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    // A disabled view is one that the player cannot scroll either.
    ScrollView* view = HandlerOn<ScrollView>(*above);
    // Goes from the inner views to the outer ones. A node beside a view's content, not within it,
    // doesn't scroll that view.
    if (view && node.IsWithin(view->Content())) view->ScrollTo(node);
  }
}

}  // namespace peel
