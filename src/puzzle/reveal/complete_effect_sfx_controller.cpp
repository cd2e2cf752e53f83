/*
 * Plays one sound through an audio source that it adds to its own node on waking.
 */
#include "puzzle/reveal/complete_effect_sfx_controller.h"

#include "engine/audio/audio_source.h"
#include "engine/base/random.h"
#include "shell/hub/player_settings.h"

namespace peel {
namespace {

constexpr std::string_view CompleteSound = "correct";
// Pitches are drawn from 1, the sound's own, up to this.
constexpr float HighestPitch = 1.3f;

}  // namespace

void CompleteEffectSFXController::OnWake() { audioSource = GetNode().Add<AudioSource>(); }

void CompleteEffectSFXController::PlayCompleteEffectSFX() {
  // Read at each play, so a change in the settings counts from the next sound.
  audioSource->SetMuted(PlayerSettings::IsSFXMuted());
  audioSource->PlayOneShot(CompleteSound);
  audioSource->SetPitch(Random::Shared().Range(1.0f, HighestPitch));
}

}  // namespace peel
