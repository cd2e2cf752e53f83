#include "store/shop/shop_scrolling.h"

#include <algorithm>

#include "core/util/screen_utils.h"
#include "engine/ui/controls/scroll_view.h"

namespace peel::ShopScrolling {

float PrepaidNoAdsPosition(float contentTop, float contentBottom, float sectionTop,
                           float sectionBottom) {
  constexpr float Overshoot = 1.1f;
  const float height = contentBottom - contentTop;
  if (height == 0) return 1;
  const auto normalized = [&](float y) {
    return std::clamp(1 - (y - contentTop) / height, 0.f, 1.f);
  };
  return Overshoot * (normalized(sectionTop) + normalized(sectionBottom)) / 2;
}

Vec2 SnapToTop(const ScrollView& scroll, const Node& section, float headRoom) {
  Vec2 position = GetSnapToPositionToBringChildIntoView(scroll, section);
  // The snap brings the section's top to the view's pivot, its middle, which would leave the view's
  // upper half to the section above.
  position.y += scroll.Viewport().LocalRect().max.y - headRoom;
  return position;
}

float AnchoredYToShow(const ScrollView& scroll, const Node& section, float headRoom) {
  const Node& view = scroll.GetNode();
  const Node& content = scroll.Content();
  const float depth =
      view.ToLocal(content.WorldPosition()).y - view.ToLocal(section.WorldPosition()).y;
  return depth + section.LocalRect().min.y - headRoom;
}

}  // namespace peel::ShopScrolling
