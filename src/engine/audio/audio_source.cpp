/*
 * Keeps a list of the voices a source has started and follows each one's position by the clock,
 * without asking the output. Every setter changes the shared controls and then sends fresh
 * settings to all listed voices. Voices leave the list when stopped or when their computed time is
 * up.
 */
#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/base/clock.h"

namespace peel {
namespace {

// Above zero, as VoiceSettings demands of a pitch.
constexpr float LowestPitch = 0.01f;
constexpr float HighestPitch = 3;

// Unlike Clamp, this turns NaN into `low`; the mixer indexes its samples by these numbers.
float Within(float value, float low, float high) { return std::fmin(std::fmax(value, low), high); }

}  // namespace

void AudioSource::Play(std::string_view clip) {
  // Only the source's own clip is cut off; one-shots play on. This happens even if the new clip
  // then cannot start.
  std::erase_if(voices, [](const Voice& voice) {
    if (voice.isOwnClip) Audio::Get().Stop(voice.id);
    return voice.isOwnClip;
  });
  StartVoice(clip, 1, /*isOwnClip=*/true);
}

void AudioSource::PlayOneShot(std::string_view clip, float volumeScale) {
  StartVoice(clip, volumeScale, /*isOwnClip=*/false);
}

void AudioSource::Stop() {
  for (const Voice& voice : voices) Audio::Get().Stop(voice.id);
  voices.clear();
}

void AudioSource::SetVolume(float volume) {
  controls.volume = Within(volume, 0, 1);
  ApplyControls();
}

void AudioSource::SetPitch(float pitch) {
  controls.pitch = Within(pitch, LowestPitch, HighestPitch);
  ApplyControls();
}

void AudioSource::SetMuted(bool muted) {
  controls.muted = muted;
  ApplyControls();
}

void AudioSource::SetLoop(bool loop) {
  controls.loop = loop;
  ApplyControls();
}

void AudioSource::Update() {
  for (Voice& voice : voices) {
    voice.position += Clock::Get().RealDeltaTime() * controls.pitch;
    // Wrapping keeps a looping voice below its length, so it is never dropped: 5.5 in a clip of 5
    // seconds becomes 0.5. Once looping is turned off, it ends after the current pass.
    if (SettingsOf(voice).loop) voice.position = std::fmod(voice.position, voice.length);
  }
  // The output is left to finish these by itself, since it runs a little behind.
  std::erase_if(voices, [](const Voice& voice) { return voice.position >= voice.length; });
}

void AudioSource::StartVoice(std::string_view name, float volumeScale, bool isOwnClip) {
  // Checked before the clip is fetched, so a disabled source loads nothing.
  if (!IsEnabled() || !IsActiveInHierarchy()) return;
  auto clip = Audio::Get().Clip(name);
  if (!clip) return;
  Voice voice{.id = 0,
              .length = clip->Seconds(),
              .position = 0,
              .volumeScale = std::fmax(volumeScale, 0.0f),
              .isOwnClip = isOwnClip};
  // SettingsOf reads the scale and the ownership, so those are filled in before the voice has its
  // number.
  voice.id = Audio::Get().Start(name, std::move(clip), SettingsOf(voice));
  voices.push_back(voice);
}

VoiceSettings AudioSource::SettingsOf(const Voice& voice) const {
  // Muting only sets the gain to 0: the voice runs on and is heard again from where it has got to.
  // One-shots never loop, whatever the control says.
  return {.gain = controls.muted ? 0 : controls.volume * voice.volumeScale,
          .pitch = controls.pitch,
          .loop = controls.loop && voice.isOwnClip};
}

void AudioSource::ApplyControls() {
  for (const Voice& voice : voices) Audio::Get().Adjust(voice.id, SettingsOf(voice));
}

}  // namespace peel
