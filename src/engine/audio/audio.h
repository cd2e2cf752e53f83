#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/audio/audio_output.h"
#include "engine/base/ambient.h"
#include "engine/base/signal.h"

namespace peel {

/// Loads the sounds that audio sources play, and passes them on to the output. Without an output
/// everything runs just the same, in silence.
class Audio : public Ambient<Audio> {
 public:
  /// Set it before anything plays: sounds already under way are not carried over.
  void SetOutput(std::unique_ptr<AudioOutput> value) { output = std::move(value); }
  void SetPaused(bool paused);

  /// The content's "sounds/<name>.wav". Null when that cannot be read, which is logged once.
  std::shared_ptr<const AudioClip> Clip(std::string_view name);

  /// Raised with each sound that starts, heard or not; a muted one has gain 0.
  Signal<std::string_view, const VoiceSettings&> onPlayed;

 private:
  friend class AudioSource;

  VoiceId Start(std::string_view name, std::shared_ptr<const AudioClip> clip,
                VoiceSettings settings);
  void Adjust(VoiceId voice, VoiceSettings settings);
  void Stop(VoiceId voice);

  std::unique_ptr<AudioOutput> output;
  /// Effects stay loaded, so that playing one never waits for the disk. Music does not.
  std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> shortClips;
  VoiceId lastVoice = 0;
};

}  // namespace peel
