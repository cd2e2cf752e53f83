/*
 * Music, clicks and ordinary effects go to AudioManager, while jingles and the weekly tournament's
 * correct sound use the controller's own source.
 */
#include "shell/sound_controller.h"

#include "core/audio/audio_manager.h"
#include "shell/app_controller.h"
#include "shell/hub/player_settings.h"

namespace peel {
namespace {

constexpr float CompleteVolume = 0.6f;

}  // namespace

void SoundController::OnWake() { audioSource = GetNode().GetOrAdd<AudioSource>(); }

void SoundController::PlayClick() { AudioManager::Instance()->Play("click", true); }

void SoundController::PlayCorrectSFX(bool isWeeklyLeaderboardEnabled) {
  constexpr std::string_view Clip = "correct";
  isWeeklyLeaderboardEnabled ? audioSource->PlayOneShot(Clip) : PlayEffect(Clip);
}

void SoundController::PlayMusic(std::string_view clip) {
  // A clip requested while the switch is off is dropped, not kept for later.
  if (AppController::Instance()->ToggleBGM()) AudioManager::Instance()->PlayMusic(clip);
}

void SoundController::PlayEffect(std::string_view clip) { AudioManager::Instance()->Play(clip); }

// Clears the pitch that a combo may have left on the shared source, and applies the mute setting
// here because the jingle bypasses AudioManager.
void SoundController::PlayJingle(std::string_view clip) {
  ResetAudioSourcePitch();
  audioSource->SetMuted(PlayerSettings::IsSFXMuted());
  audioSource->PlayOneShot(clip);
  audioSource->SetVolume(CompleteVolume);
}

}  // namespace peel
