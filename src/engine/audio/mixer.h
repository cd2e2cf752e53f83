#pragma once

#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_output.h"

namespace peel {

/// Sums voices into one stereo stream, resampling each for its pitch (which SDL's own mixer cannot
/// do). The game's thread controls the voices while the device's thread calls `Render`.
class Mixer : public AudioOutput {
 public:
  static constexpr int Channels = 2;

  explicit Mixer(int sampleRate) : sampleRate(sampleRate) {}

  void Start(VoiceId voice, std::shared_ptr<const AudioClip> clip, VoiceSettings settings) override;
  void Adjust(VoiceId voice, VoiceSettings settings) override;
  void Stop(VoiceId voice) override;
  void SetPaused(bool value) override;

  /// Fills `stream` with the next frames, left then right, within -1..1.
  void Render(std::span<float> stream);

 private:
  struct Voice {
    VoiceId id;
    std::shared_ptr<const AudioClip> clip;
    VoiceSettings settings;
    float heardGain;
    double frame = 0;
    bool ended = false;
  };

  void AddVoice(Voice& voice, std::span<float> stream) const;

  const int sampleRate;
  std::mutex mutex;
  std::vector<Voice> voices;
  bool paused = false;
};

}  // namespace peel
