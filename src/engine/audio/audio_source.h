#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/scene/component.h"

namespace peel {

/// Plays sounds by name: one clip of its own, and any number of one-shots over it. Its volume,
/// pitch and mute apply to all of them, also while they play. Sounds run on real time and stop
/// when the source is disabled.
class AudioSource : public Component {
 public:
  AudioSource() = default;
  /// A copy starts out silent.
  AudioSource(const AudioSource& original) : Component(original), controls(original.controls) {}

  /// Makes `clip` the source's own and starts it, cutting off the previous one.
  void Play(std::string_view clip);
  /// Plays `clip` once, over whatever else is playing.
  void PlayOneShot(std::string_view clip, float volumeScale = 1);
  /// Ends every sound of this source.
  void Stop();
  bool IsPlaying() const { return !voices.empty(); }

  /// From 0 to 1.
  float Volume() const { return controls.volume; }
  void SetVolume(float volume);
  /// The playback speed: 2 is an octave up.
  float Pitch() const { return controls.pitch; }
  void SetPitch(float pitch);
  bool IsMuted() const { return controls.muted; }
  void SetMuted(bool muted);
  /// Whether the source's own clip repeats.
  bool Loops() const { return controls.loop; }
  void SetLoop(bool loop);

 protected:
  void OnDisable() override { Stop(); }

 private:
  struct Controls {
    float volume = 1;
    float pitch = 1;
    bool muted = false;
    bool loop = false;
  };

  struct Voice {
    VoiceId id;
    double length;
    double position;
    float volumeScale;
    bool isOwnClip;
  };

  void Update() override;
  void StartVoice(std::string_view name, float volumeScale, bool isOwnClip);
  VoiceSettings SettingsOf(const Voice& voice) const;
  void ApplyControls();

  Controls controls;
  std::vector<Voice> voices;
};

}  // namespace peel
