#pragma once

#include "engine/base/rect.h"

// The arithmetic of the level camera. A size is orthographic: half the view's height in the world.
namespace peel::CameraLimits {

/// Room around the page on every side, in world units, where a sticker's outline may reach past
/// the page's edge.
inline constexpr float Air = 0.3f;

/// How far the view may reach past the page, in world units.
struct Margins {
  float side = 0;
  float top = 0;
  float bottom = 0;
};

/// A little air beside the page, and on a wide screen enough to back away from a narrow one: at
/// the farthest, the whole page shows between the bars, `upright` being its height with their room.
float SidePadding(const Rect& page, float upright, float aspect);

/// The page with its margins: all that the camera may ever show.
Rect Padded(const Rect& page, const Margins& margins);

/// Where the camera's centre may be. Its corners cross where the view is larger than `padded`.
Rect PositionRange(const Rect& padded, float size, float aspect);

/// Where a range has crossed, its maximum wins.
Vec2 ClampInto(const Rect& range, Vec2 position);

/// The size at which the view spans `padded` one way and stays inside it the other.
float FarthestSize(const Rect& padded, float aspect);

/// Where the camera looks at a finished page, lower on wider screens.
float FinishedCenterY(float aspect);

/// The size that shows a sticker with room around it, the more the smaller it is, across the
/// screen and up it.
float SizeForSticker(Vec2 stickerSize, float aspect);

/// The size that frames a page for a picture.
float SizeForCapture(Vec2 pageSize, float nearestSize, float aspect);

}  // namespace peel::CameraLimits
