#pragma once

#include "engine/render/material_user.h"
#include "engine/render/page_curl.h"
#include "engine/render/renderer.h"

namespace peel {

/// Draws a bendable plane, centred on its node, that shows its material's "_MainTex".
class MeshRenderer : public Renderer, public MaterialUser, public PageCurl {
 public:
  /// The side of the plane before the node's scale.
  static constexpr float PlaneSide = 10;

  void Draw(DrawList& list) override {
    DrawSheet(list, SurfaceWith(nullptr), Plane, GetNode().WorldTransform(), Color::White());
  }
  std::optional<Rect> LocalBounds() const override {
    return SheetBounds(Plane, GetNode().WorldTransform());
  }

 private:
  static constexpr Rect Plane{Vec2(-PlaneSide / 2), Vec2(PlaneSide / 2)};
};

}  // namespace peel
