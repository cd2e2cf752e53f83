#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace peel {

/// What is on screen, in tree order: texts, controls, and the pictures that are not part of one.
std::vector<Node*> VisibleWidgets();

/// What is drawn on the page itself rather than on a canvas, in tree order: what takes touches
/// there (the secret gift, the blimp, a nested page's close button), the marks of wrong drops and
/// of bookmarked slots, and a comic strip's progress.
std::vector<Node*> VisiblePageThings();
/// The particle effects that are emitting or still have particles alive, in tree order.
std::vector<Node*> PlayingParticles();
bool IsPageThing(const Node& node);
/// Its screen rectangle through the main camera, y up, within the screen; none when unseen.
std::optional<Rect> VisiblePageRectOf(const Node& node);
/// A rectangle of the world through the main camera, y up, within the screen; none when the node
/// is inactive or the rectangle unseen.
std::optional<Rect> ScreenRectThroughCamera(const Node& node, const std::optional<Rect>& world);
/// The screen rectangle of what it draws, y up, within the screen; none when unseen.
std::optional<Rect> VisibleDrawnRectOf(const Node& node);
/// A rectangle in the driver's points: [x, y, width, height] from the top left.
std::vector<int> WindowRect(const Rect& rect);
/// Where a press would reach it and be taken; none when nothing there would answer.
std::optional<Vec2> PageTapPointOf(const Node& node);
/// The page thing that takes presses at or below the node, or null.
Node* PagePressTakerWithin(Node& node);

/// Whether a tap would be taken: by the control that the node is or labels, which must be
/// interactable and within reach, or by the page thing that it is or holds.
bool TakesTap(Node& node);
/// Where a tappable widget takes touches across its tap point, y up: the rectangle spanned by the
/// row and the column of points through it where a tap reaches the widget itself, within the
/// screen.
std::optional<Rect> TouchSpanOf(const Node& node);
/// Whether the node is one that a tap is meant for, as opposed to a text or a picture to read.
bool IsTapTarget(Node& node);

/// What a text says, or what the texts on a control say together.
std::string TextOf(const Node& widget);

/// Whether a text leaves its box, or the screen.
bool Overflows(const Node& widget);

/// The shown nodes that a target means, though they may be scrolled out of sight. A target is a
/// text in double quotes, or names joined by "/": the node's own last, and before it those of any
/// of its ancestors, in order.
std::vector<Ref<Node>> FindTargets(std::string_view target);

}  // namespace peel
