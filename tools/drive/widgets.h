#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace peel {

/// What is on screen, in tree order: texts, controls, and the pictures that are not part of one.
std::vector<Node*> VisibleWidgets();

/// What a text says, or what the texts on a control say together.
std::string TextOf(const Node& widget);

/// Whether a text leaves its box, or the screen.
bool Overflows(const Node& widget);

/// The shown nodes that a target means, though they may be scrolled out of sight. A target is a
/// text in double quotes, or names joined by "/": the node's own last, and before it those of any
/// of its ancestors, in order.
std::vector<Ref<Node>> FindTargets(std::string_view target);

}  // namespace peel
