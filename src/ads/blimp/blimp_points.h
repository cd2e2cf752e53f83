#pragma once

#include "engine/base/math.h"
#include "engine/base/rect.h"

namespace peel {

class Random;

/// Where the blimp flies and which way it faces, in screen pixels from the bottom left.
namespace BlimpPoints {

/// A point to drift to, in the top third of the screen and clear of its edges. On a screen too
/// small for the margins the range closes up on its middle instead of leaving the screen.
Vec2 RandomTarget(Vec2 screen, Vec2 blimpSize, float padding, Random& random);

/// `point`, moved as little as it takes for a blimp of `size` around it to lie inside `area`; along
/// an axis where the area is too small for it, the area's middle.
Vec2 Inside(Vec2 point, Vec2 size, const Rect& area);

/// Where it comes on from: half a screen to the right, at mid height.
Vec2 OffScreen(Vec2 screen);

/// +1 when the target is at or to the left of the blimp, else -1.
float Facing(float targetX, float blimpX);

/// From 1 to 2 as `value` goes from `min` to `max`.
float Rescale(float min, float max, float value);

}  // namespace BlimpPoints
}  // namespace peel
