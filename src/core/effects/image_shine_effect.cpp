/*
 * Moves the band by writing a location from 0 towards 1 into the shine material. Update first
 * counts down a rest and then counts up a sweep. Play, Stop and the end of a sweep go through
 * Rest, which rewinds the band and sets the next wait.
 */
#include "core/effects/image_shine_effect.h"

#include "core/effects/main_image.h"
#include "engine/base/clock.h"

namespace peel {

void ImageShineEffect::OnWake() {
  // A copied widget must not sweep with the original's material.
  const MaterialPtr inherited = std::exchange(mat, mat->Copy());
  // An image that has since been given another material keeps it.
  if (targetImage && targetImage->GetMaterial() == inherited) targetImage->SetMaterial(mat);
  if (options.playOnAwake) Play();
}

void ImageShineEffect::Play() {
  if (isPlaying) return;
  if (!targetImage) targetImage = MainImageOf(GetNode());
  if (targetImage) targetImage->SetMaterial(mat);
  isPlaying = true;
  Rest();
}

void ImageShineEffect::Stop() {
  isPlaying = false;
  Rest();
}

void ImageShineEffect::SetTargetImage(Ref<Image> newTargetImage) {
  if (targetImage) {
    Stop();
    targetImage->SetMaterial(nullptr);
  }
  targetImage = newTargetImage;
}

void ImageShineEffect::Update() {
  if (!isPlaying) return;
  const float elapsed = Clock::Get().DeltaTime();
  if (restSecondsLeft > 0) {
    restSecondsLeft -= elapsed;
    return;
  }
  sweepSeconds += elapsed;
  // At a speed of 2 a sweep lasts half a second.
  const float location = sweepSeconds * options.speed;
  if (location < 1) return mat->SetFloat("_ShineLocation", location);
  isPlaying = options.isLoop;
  Rest();
}

void ImageShineEffect::Rest() {
  sweepSeconds = 0;
  restSecondsLeft = options.interval;
  mat->SetFloat("_ShineLocation", 0);
}

}  // namespace peel
