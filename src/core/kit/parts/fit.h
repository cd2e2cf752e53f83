#pragma once

#include <algorithm>

#include "engine/scene/node.h"

namespace peel::ui {

/// Shrinks a node evenly until it fits into `room`. One that fits already is shown at full size.
inline void ScaleDownToFit(Node& node, Vec2 room) {
  const Vec2 shares = room / glm::max(node.Size(), room);
  node.SetScale(std::min(shares.x, shares.y));
}

}  // namespace peel::ui
