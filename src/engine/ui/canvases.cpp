#include "engine/ui/canvases.h"

#include <algorithm>

#include "engine/render/graphics.h"
#include "engine/ui/canvas.h"

namespace peel {

std::span<const Ref<Graphic>> Canvases::Raycast(Vec2 screenPoint) {
  FitAll();  // A camera may have moved since the last frame.
  Graphics::Get().ListInDrawOrder(drawOrder);
  hits.clear();
  for (auto renderer = drawOrder.rbegin(); renderer != drawOrder.rend(); ++renderer) {
    if (Canvas* canvas = (*renderer)->AsCanvas()) canvas->Raycast(screenPoint, hits);
  }
  return hits;
}

Graphic* Canvases::TopmostAt(Vec2 screenPoint) {
  const auto found = Raycast(screenPoint);
  return found.empty() ? nullptr : found.front().Get();
}

bool Canvases::IsOverLayer(Vec2 screenPoint, LayerMask layers) {
  return std::ranges::any_of(Raycast(screenPoint), [layers](const Ref<Graphic>& hit) {
    return layers.Contains(hit->GetNode().GetLayer());
  });
}

void Canvases::FitAll() {
  // By index, since whatever answers to a resize may enable a canvas.
  for (size_t i = 0; i < enabled.size(); ++i) enabled[i]->Fit();
}

}  // namespace peel
