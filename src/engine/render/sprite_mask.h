#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/graphics.h"
#include "engine/scene/component.h"

namespace peel {

/// An unseen shape, where its sprite is at least half opaque, inside or outside which a renderer
/// can choose to show (Renderer::SetMaskInteraction).
class SpriteMask : public Component {
 public:
  explicit SpriteMask(SpritePtr sprite = nullptr) : sprite(std::move(sprite)) {}

  const SpritePtr& GetSprite() const { return sprite; }
  void SetSprite(SpritePtr newSprite) { sprite = std::move(newSprite); }

 protected:
  void BeforeWake() override { Graphics::Get().Register(*this); }

 private:
  SpritePtr sprite;
};

}  // namespace peel
