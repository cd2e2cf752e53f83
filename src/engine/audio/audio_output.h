#pragma once

#include <cstdint>
#include <memory>

#include "engine/audio/audio_clip.h"

namespace peel {

/// Names one playing of one clip.
using VoiceId = std::uint64_t;

/// How a voice sounds; all of it may change while it plays.
struct VoiceSettings {
  float gain = 1;
  float pitch = 1;  ///< Playback speed, above 0.
  bool loop = false;
};

/// Where sounds are heard. The game never reads anything back from it, so a run is the same with
/// and without a sound device.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  /// Plays a clip from its beginning; a voice that does not loop ends by itself.
  virtual void Start(VoiceId voice, std::shared_ptr<const AudioClip> clip,
                     VoiceSettings settings) = 0;
  virtual void Adjust(VoiceId voice, VoiceSettings settings) = 0;
  virtual void Stop(VoiceId voice) = 0;
  /// Holds every voice where it is.
  virtual void SetPaused(bool paused) = 0;
};

/// The machine's default sound device, or null when it has none.
std::unique_ptr<AudioOutput> OpenSoundDevice();

}  // namespace peel
