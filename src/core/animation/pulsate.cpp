#include "core/animation/pulsate.h"

#include "core/animation/tween_sequences.h"

namespace peel {

void Pulsate::PlayAnimation() {
  if (scaleDuration <= 0) return;
  // The halves are tweens of the node, not of the sequence, so that hiding the node kills them.
  const auto scaleTo = [this](float scale, Ease ease) {
    TweenScale(this, scale, scaleDuration).Ease(ease).Unscaled();
  };
  TweenSequences::Loop(sequencePulsate, this)
      .InsertCallback(0, [this, scaleTo] { scaleTo(scaleMultiplier, Ease::OutSine); })
      .InsertCallback(scaleDuration, [scaleTo] { scaleTo(1, Ease::OutCubic); })
      .AppendInterval(scaleDuration + nextPulseDelay);
}

void Pulsate::OnDisable() { TweenSequences::Clear(sequencePulsate); }

}  // namespace peel
