#pragma once

#include <optional>

#include "engine/scene/node.h"

/// Questions about the interface as the player sees it. Points are screen pixels, y up.
namespace peel {

/// The node's rectangle on the screen, whether or not it can be seen there.
Rect ScreenRectOf(const Node& node);

/// The part of that rectangle that clips and the screen's edges leave. None when nothing is left,
/// or the node is inactive, on no enabled canvas, scaled to nothing or faded out by a group.
std::optional<Rect> VisibleRectOf(const Node& node);
inline bool IsVisibleOnScreen(const Node& node) { return VisibleRectOf(node).has_value(); }

/// Whether the node is active and not hidden, though it may be scrolled out of sight.
bool IsShown(const Node& node);

/// The node that would answer a touch at the point: the one that handles presses or clicks for the
/// topmost graphic, else that graphic's own. Null when the touch would pass through the interface.
Node* TouchTakerAt(Vec2 screenPoint);

/// A point where a touch lands on the node, on something inside it, or on the control that it
/// labels; the middle if possible. None when the node is hidden or wholly covered.
std::optional<Vec2> TapPointOf(const Node& node);

/// Whether the node handles presses or clicks, is interactable and can be reached by a touch.
bool IsTappable(const Node& node);

/// Moves every scroll view around the node just far enough to show it.
void ScrollIntoView(const Node& node);

}  // namespace peel
