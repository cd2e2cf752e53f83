#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/graphics.h"

namespace peel {

Rect Renderer::Bounds() const {
  return GetNode().WorldTransform().Apply(LocalBounds().value_or(Rect{}));
}

bool Renderer::IsSeenBy(const Camera& camera) const {
  return camera.CullingMask().Contains(GetNode().GetLayer());
}

float Renderer::SortingDepth() const { return GetNode().WorldDepth(); }

void Renderer::BeforeWake() {
  isVisible = false;  // It may be the copy of a visible one.
  Graphics::Get().Register(*this);
}

}  // namespace peel
