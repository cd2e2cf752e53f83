#pragma once

#include <span>

#include "content/books/distance_field.h"

namespace peel::content {

/// Something that is drawn over a slot.
struct Cover {
  const DistanceField* shape;
  Vec2 offset{0};  ///< How far it has moved from where its field lies.
};

struct NumberRequest {
  float aspect = 1;  ///< Of the written number: its width over its height.
  float leastHeight = 0;
  Rect page;
};

struct NumberPlace {
  Vec2 centre{0};
  float height = 0;  ///< 0 when the number cannot be shown.
};

/// Where the part of a slot that stays in view is widest, and how large a number fits there.
/// On a thin shape the smallest number may overlap the outline, but never a cover.
NumberPlace PlaceNumber(const DistanceField& slot, std::span<const Cover> covers,
                        const NumberRequest& request);

}  // namespace peel::content
