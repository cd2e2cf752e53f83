#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"

namespace peel {

/// The corners of a closed outline, in either direction. It may be concave.
using Outline = std::vector<Vec2>;

/// Whether `point` lies in the area that `outlines` enclose. An outline inside another is a hole.
bool AreaContains(std::span<const Outline> outlines, Vec2 point);

/// Whether two such areas overlap or touch.
bool AreasTouch(std::span<const Outline> a, std::span<const Outline> b);

}  // namespace peel
