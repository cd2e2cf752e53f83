#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace peel {

/// Draws the eye to its node while enabled: swell, shrink back, rest, on real time.
class Pulsate : public Component {
 public:
  explicit Pulsate(float scaleMultiplier = 1.15f, float scaleDuration = 0.25f,
                   float nextPulseDelay = 0.25f)
      : scaleMultiplier(scaleMultiplier),
        scaleDuration(scaleDuration),
        nextPulseDelay(nextPulseDelay) {}

  float ScaleMultiplier() const { return scaleMultiplier; }
  void SetScaleMultiplier(float value) { scaleMultiplier = value; }

  /// Starts the pulse over.
  void PlayAnimation();

 protected:
  void OnEnable() override { PlayAnimation(); }
  void OnDisable() override;

 private:
  float scaleMultiplier;
  float scaleDuration;
  float nextPulseDelay;
  Sequence sequencePulsate;
};

}  // namespace peel
