/*
 * Moves the shader's shine location from 0 to 1 over a second, waits a second and starts again,
 * with the component's enabled state as the switch. Pause keeps time and pauseLeft, so Continue
 * picks up where the sweep was; after Stop, Continue does nothing.
 */
#include "puzzle/board/effects/shine_sweep.h"

#include "engine/base/clock.h"

namespace peel {
namespace {

constexpr float FirstPauseSeconds = 0.2f;
/// Also the pause between two sweeps.
constexpr float SweepSeconds = 1;

}  // namespace

void ShineSweep::Play() {
  isInProgress = true;
  time = 0;
  pauseLeft = FirstPauseSeconds;
  SetEnabled(true);
  Show(0);
}

void ShineSweep::Stop() {
  Pause();
  isInProgress = false;
}

void ShineSweep::Pause() {
  SetEnabled(false);
  // Takes off only its own material, so that one set by other code in the meantime stays.
  if (picture->SharedMaterial() == material) picture->SetMaterial(nullptr);
}

void ShineSweep::Continue() {
  if (isInProgress) SetEnabled(true);
}

void ShineSweep::Update() {
  const float frame = Clock::Get().DeltaTime();
  if (pauseLeft > 0) {
    pauseLeft -= frame;
    return;
  }
  time += frame;
  Show(Clamp01(time / SweepSeconds));
  if (time < SweepSeconds) return;
  time = 0;
  pauseLeft = SweepSeconds;
}

void ShineSweep::Show(float location) {
  material->SetFloat("_ShineLocation", location);
  picture->SetMaterial(material);
}

}  // namespace peel
