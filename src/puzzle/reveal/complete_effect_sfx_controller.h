#pragma once

#include "core/framework/scene_singleton.h"

namespace peel {

class AudioSource;

/// Plays the pop of a completed sticker, at a slightly different pitch each time.
class CompleteEffectSFXController : public SceneSingleton<CompleteEffectSFXController> {
 public:
  void PlayCompleteEffectSFX();

 private:
  void OnWake() override;

  Ref<AudioSource> audioSource;
};

}  // namespace peel
