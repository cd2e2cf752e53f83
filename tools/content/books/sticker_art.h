#pragma once

#include <vector>

#include "content/art/art_library.h"
#include "content/books/distance_field.h"

namespace peel::content {

/// Everything that is derived from one coloured picture, in the coordinates of its page.
struct StickerArt {
  /// How far the slot's ink line reaches beyond the art.
  static constexpr float InkReach = 3.6f;

  /// Draws a figure with `scale` pixels to a point.
  static StickerArt Draw(const Figure& figure, float scale, const ArtLibrary& art);

  /// The rectangle that the pictures of a figure with these bounds cover.
  static Rect FrameOf(const Rect& bounds);

  Rect bounds;  ///< Of the art alone.
  Surface color;
  Surface outline;
  Surface white;  ///< Without a number.
  DistanceField silhouette;
  std::vector<Vec2> polygon;
};

}  // namespace peel::content
