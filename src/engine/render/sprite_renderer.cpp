/*
 * Draws the sprite at its own bounds, or sliced to a size once one is set; without a sprite it
 * draws nothing.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/render/draw_list.h"

namespace peel {

SpriteRenderer::SpriteRenderer(SpritePtr sprite, int sortingOrder) : sprite(std::move(sprite)) {
  SetSortingOrder(sortingOrder);
}

Vec2 SpriteRenderer::Size() const { return size ? *size : LocalRect().Size(); }

void SpriteRenderer::Draw(DrawList& list) {
  if (!sprite) return;
  const Surface surface = SurfaceWith(sprite.get());
  if (size) {
    list.AddSliced(surface, LocalRect(), color, 1 / sprite->PixelsPerUnit(), isHollow);
  } else {
    list.AddSprite(surface, sprite->Bounds(), color);
  }
}

Rect SpriteRenderer::LocalRect() const {
  if (!sprite) return {};
  // A pivot of (0.5, 0.5) and a size of (4, 2) put the corner at (-2, -1).
  return size ? Rect::FromCorner(-sprite->Pivot() * *size, *size) : sprite->Bounds();
}

}  // namespace peel
