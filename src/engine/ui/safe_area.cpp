/*
 * Turns the screen's safe area plus the shared padding into anchor fractions, and sets them when
 * they differ from those last applied.
 */
#include "engine/ui/safe_area.h"

#include "engine/base/screen.h"
#include "engine/ui/canvases.h"

namespace peel {

SafeArea::Padding SafeArea::GlobalSafeAreaPadding() { return Canvases::Get().safeAreaPadding; }

void SafeArea::SetGlobalSafeAreaPadding(const Padding& padding) {
  Canvases::Get().safeAreaPadding = padding;
}

void SafeArea::Apply() {
  const Screen& screen = Screen::Get();
  const Padding padding = GlobalSafeAreaPadding();
  const Rect safe = screen.SafeArea();
  // The size is changed apart from the corner: y = 50 with height = -50 raises the bottom edge and
  // leaves the top in place.
  const Rect padded = Rect::FromCorner(safe.min + Vec2(padding.x, padding.y),
                                       safe.Size() + Vec2(padding.width, padding.height));
  const Rect anchors{padded.min / screen.Size(), padded.max / screen.Size()};
  if (std::exchange(applied, anchors) != anchors) GetNode().SetAnchors(anchors.min, anchors.max);
}

}  // namespace peel
