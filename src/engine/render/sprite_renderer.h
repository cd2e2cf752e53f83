#pragma once

#include <optional>

#include "engine/render/material_user.h"
#include "engine/render/renderer.h"

namespace peel {

/// Draws a sprite in the world, with its pivot on the node.
class SpriteRenderer : public Renderer, public MaterialUser {
 public:
  explicit SpriteRenderer(SpritePtr sprite = nullptr, int sortingOrder = 0);

  const SpritePtr& GetSprite() const { return sprite; }
  void SetSprite(SpritePtr newSprite) { sprite = std::move(newSprite); }
  Color GetColor() const { return color; }
  void SetColor(Color newColor) { color = newColor; }

  /// In the node's units: the sprite's own size, unless one was set. A border keeps its size.
  Vec2 Size() const;
  void SetSize(std::optional<Vec2> newSize) { size = newSize; }
  /// Leaves out what lies within the border: transparent pixels cost as much to draw as any.
  void SetHollow(bool hollow) { isHollow = hollow; }

  void Draw(DrawList& list) override;
  std::optional<Rect> LocalBounds() const override { return LocalRect(); }

 private:
  Rect LocalRect() const;

  SpritePtr sprite;
  Color color = Color::White();
  std::optional<Vec2> size;
  bool isHollow = false;
};

}  // namespace peel
