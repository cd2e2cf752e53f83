#include "store/shop/shop_scrolling.h"

#include <algorithm>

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

float AnchoredYToShow(const ScrollView& scroll, const Node& section, float headRoom) {
  const Node& view = scroll.GetNode();
  const Node& content = scroll.Content();
  const float depth =
      view.ToLocal(content.WorldPosition()).y - view.ToLocal(section.WorldPosition()).y;
  return depth + section.LocalRect().min.y - headRoom;
}

}  // namespace peel::ShopScrolling
