/*
 * Plays music on one looping source and effects on another. PlayMusic only queues a clip; Update
 * takes one at a time and starts the next fade once the last has ended, so requests never overlap.
 */
#include "core/audio/audio_manager.h"

namespace peel {
namespace {

// The fades count frames: each closes this share of the gap that is left.
constexpr float FadeStep = 0.25f;
// Each step covers a share of the gap and so never quite arrives; these thresholds end the loops,
// and the volume is then set exactly. From 0.5, fading out takes six frames.
constexpr float FadedOutVolume = 0.1f;
constexpr float FadedInVolume = 0.45f;

}  // namespace

void AudioManager::OnWake() {
  audioSource = GetNode().Add<AudioSource>();
  audioSource->SetLoop(true);
  audioSource->SetVolume(MaxVolume);
  sfxAudioSource = GetNode().Add<AudioSource>();
}

void AudioManager::PlayMusic(std::string_view clip) {
  if (clip != currentMusic) musicQueue.emplace_back(clip);
}

void AudioManager::StopMusic() {
  audioSource->Stop();
  currentMusic.clear();
}

void AudioManager::Play(std::string_view clip, bool uninterruptible) {
  uninterruptible ? sfxAudioSource->Play(clip) : sfxAudioSource->PlayOneShot(clip);
}

void AudioManager::Play(std::string_view clip, float volumeScale) {
  sfxAudioSource->PlayOneShot(clip, volumeScale);
}

void AudioManager::Update() {
  if (musicQueue.empty() || transition.IsRunning()) return;
  std::string clip = std::move(musicQueue.front());
  musicQueue.pop_front();
  // Checked again, since the track may have changed while this clip was waiting.
  if (clip != currentMusic) transition = StartRoutine(TransitionRoutine(std::move(clip)));
}

Routine AudioManager::TransitionRoutine(std::string clip) {
  // With nothing playing there is no fade-out, and a volume already at its maximum skips the
  // fade-in too.
  if (!currentMusic.empty()) {
    while (MusicVolume() > FadedOutVolume) {
      SetMusicVolume(Lerp(MusicVolume(), 0.0f, FadeStep));
      co_await NextFrame();
    }
    SetMusicVolume(0);
  }
  audioSource->Play(clip);
  while (MusicVolume() < FadedInVolume) {
    SetMusicVolume(Lerp(MusicVolume(), MaxVolume, FadeStep));
    co_await NextFrame();
  }
  SetMusicVolume(MaxVolume);
  currentMusic = std::move(clip);
}

}  // namespace peel
