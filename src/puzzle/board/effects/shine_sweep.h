#pragma once

#include "engine/render/sprite_renderer.h"

namespace peel {

/// A band of light that crosses a picture again and again. It is enabled only while it plays.
class ShineSweep : public Component {
 public:
  explicit ShineSweep(SpriteRenderer& picture) : picture(picture) {}

  void Play();
  void Stop();
  /// These two do nothing unless it was played and not stopped.
  void Pause();
  void Continue();

 private:
  void Update() override;
  void Show(float location);

  Ref<SpriteRenderer> picture;
  MaterialPtr material = Material::Make(Shader::Shine);
  float time = 0;
  float pauseLeft = 0;
  bool isInProgress = false;
};

}  // namespace peel
