#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "core/framework/singleton.h"
#include "engine/audio/audio_source.h"

namespace peel {

/// The one player of music and sound effects. Clips are named as for an `AudioSource`.
class AudioManager : public Quov::Singleton<AudioManager> {
 public:
  /// The music's volume at the end of every change of track.
  static constexpr float MaxVolume = 0.5f;

  /// Fades over to `clip` after the tracks asked for before it; nothing when it is playing.
  void PlayMusic(std::string_view clip);
  void StopMusic();
  /// Takes effect at once, and lasts until the next change of track.
  void SetMusicVolume(float volume) { audioSource->SetVolume(volume); }
  float MusicVolume() const { return audioSource->Volume(); }

  /// Plays an effect over the others. An `uninterruptible` one cuts off the last of its kind.
  void Play(std::string_view clip, bool uninterruptible = false);
  void Play(std::string_view clip, float volumeScale);

  void MuteMusic() { audioSource->SetMuted(true); }
  void UnmuteMusic() { audioSource->SetMuted(false); }
  bool IsMusicMuted() const { return audioSource->IsMuted(); }
  void MuteSFX() { sfxAudioSource->SetMuted(true); }
  void UnmuteSFX() { sfxAudioSource->SetMuted(false); }
  bool IsSFXMuted() const { return sfxAudioSource->IsMuted(); }

 protected:
  void OnWake() override;

 private:
  void Update() override;
  Routine TransitionRoutine(std::string clip);

  Ref<AudioSource> audioSource;
  Ref<AudioSource> sfxAudioSource;
  std::deque<std::string> musicQueue;
  /// What the last finished transition started; empty for none.
  std::string currentMusic;
  RoutineHandle transition;
};

}  // namespace peel
