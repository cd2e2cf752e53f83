#pragma once

#include "engine/render/sprite_renderer.h"

namespace peel {

/// A glow that rises and falls on the slot that a hint points at. It is enabled only while it
/// plays.
class HintHighlight : public Component {
 public:
  HintHighlight(SpriteRenderer& picture, Color color);

  void Play();
  void Stop();

 private:
  void Update() override;
  void Show();

  Ref<SpriteRenderer> picture;
  MaterialPtr material = Material::Make(Shader::Highlight);
  float time = 0;
  bool isFalling = false;
};

}  // namespace peel
