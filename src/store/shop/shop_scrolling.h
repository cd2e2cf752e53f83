#pragma once

#include "engine/base/math.h"

namespace peel {

class Node;
class ScrollView;

/// The arithmetic that brings a section of the shop into view.
namespace ShopScrolling {

/// The vertical normalised position that shows the no-ads section in a level: 1.1 times the mean
/// of its top and bottom, each as 1 at the content's top and 0 at its bottom, clamped. Content of
/// no height answers the top.
float PrepaidNoAdsPosition(float contentTop, float contentBottom, float sectionTop,
                           float sectionBottom);

/// The content's local position that shows a section, whose pivot is its top, from `headRoom`
/// below the view's top edge down.
Vec2 SnapToTop(const ScrollView& scroll, const Node& section, float headRoom);

/// The content's anchored y that puts the section `headRoom` below the view's top edge.
float AnchoredYToShow(const ScrollView& scroll, const Node& section, float headRoom);

}  // namespace ShopScrolling
}  // namespace peel
