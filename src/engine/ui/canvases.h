#pragma once

#include <vector>

#include "engine/base/ambient.h"
#include "engine/ui/graphic.h"
#include "engine/ui/safe_area.h"

namespace peel {

class Canvas;
class Renderer;

/// All the enabled canvases: keeps them fitted to the screen and answers ray tests through them.
/// Points are screen pixels from the bottom left.
class Canvases : public Ambient<Canvases> {
 public:
  /// A finger over a full list finds tens of graphics; room for them spares each new drag frame an
  /// allocation.
  Canvases() { hits.reserve(128); }

  /// Every graphic that takes a touch at the point, the topmost first; valid until the next test.
  std::span<const Ref<Graphic>> Raycast(Vec2 screenPoint);
  /// The first of those, or null.
  Graphic* TopmostAt(Vec2 screenPoint);
  /// Whether any of those, covered or not, is on one of the layers.
  bool IsOverLayer(Vec2 screenPoint, LayerMask layers);

  /// Fits every root canvas to the screen or to its camera.
  void FitAll();

 private:
  friend class Canvas;
  friend class SafeArea;

  std::vector<Canvas*> enabled;
  std::vector<Renderer*> drawOrder;
  std::vector<Ref<Graphic>> hits;
  SafeArea::Padding safeAreaPadding;
};

}  // namespace peel
