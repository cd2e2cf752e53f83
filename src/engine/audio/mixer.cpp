/*
 * Mixes the playing voices into a block of interleaved stereo floats. The control methods and
 * Render come from different threads and share the voice list and the pause flag, so each takes
 * the mutex before touching them. Render clears the block, lets AddVoice add each voice that has
 * not ended, then limits the sum. AddVoice moves a voice along its clip and marks it ended; the
 * next Start erases it.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace peel {
namespace {

constexpr float FullScale = 32768;

// The clip's level at a point between two of its frames.
float SampleAt(const AudioClip& clip, double frame, int channel, bool loop) {
  const auto level = [&](std::size_t index) {
    const auto channels = static_cast<std::size_t>(clip.channels);
    // The remainder lets a mono clip serve both sides: with one channel, 1 % 1 is 0, so the right
    // side reads the left's sample.
    return clip.samples[index * channels + static_cast<std::size_t>(channel) % channels] /
           FullScale;
  };
  const auto before = static_cast<std::size_t>(frame);
  // On the last frame a looping clip blends into its first, while any other holds its last, so the
  // read stays inside the clip.
  const std::size_t after = before + 1 < clip.FrameCount() ? before + 1 : (loop ? 0 : before);
  return std::lerp(level(before), level(after), static_cast<float>(frame - std::floor(frame)));
}

}  // namespace

void Mixer::Start(VoiceId voice, std::shared_ptr<const AudioClip> clip, VoiceSettings settings) {
  const std::scoped_lock lock(mutex);
  // Ended voices are dropped here so that the device's thread never frees a clip.
  std::erase_if(voices, [](const Voice& other) { return other.ended; });
  // AddVoice needs at least one frame to read and to divide by, so an empty clip gets no voice.
  if (clip->FrameCount() > 0) voices.push_back({voice, std::move(clip), settings, settings.gain});
}

void Mixer::Adjust(VoiceId voice, VoiceSettings settings) {
  const std::scoped_lock lock(mutex);
  for (Voice& other : voices) {
    if (other.id == voice) other.settings = settings;
  }
}

void Mixer::Stop(VoiceId voice) {
  const std::scoped_lock lock(mutex);
  std::erase_if(voices, [voice](const Voice& other) { return other.id == voice; });
}

void Mixer::SetPaused(bool value) {
  const std::scoped_lock lock(mutex);
  paused = value;
}

void Mixer::Render(std::span<float> stream) {
  std::fill(stream.begin(), stream.end(), 0.0f);
  const std::scoped_lock lock(mutex);
  if (paused) return;
  for (Voice& voice : voices) {
    if (!voice.ended) AddVoice(voice, stream);
  }
  for (float& sample : stream) sample = std::clamp(sample, -1.0f, 1.0f);
}

void Mixer::AddVoice(Voice& voice, std::span<float> stream) const {
  const AudioClip& clip = *voice.clip;
  const VoiceSettings& settings = voice.settings;
  const auto length = static_cast<double>(clip.FrameCount());
  // Clip frames per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz output steps by 0.5.
  const double step = static_cast<double>(settings.pitch) * clip.sampleRate / sampleRate;
  for (std::size_t i = 0; i + Channels <= stream.size() && !voice.ended; i += Channels) {
    // A change of volume glides across the block: a jump would be heard as a click.
    const float gain = std::lerp(voice.heardGain, settings.gain,
                                 static_cast<float>(i) / static_cast<float>(stream.size()));
    stream[i] += gain * SampleAt(clip, voice.frame, 0, settings.loop);
    stream[i + 1] += gain * SampleAt(clip, voice.frame, 1, settings.loop);
    voice.frame += step;
    if (voice.frame >= length) {
      // A step may be longer than the whole clip, so one subtraction would not do: at length 100,
      // 250.5 becomes 50.5.
      voice.frame = std::fmod(voice.frame, length);
      voice.ended = !settings.loop;
    }
  }
  voice.heardGain = settings.gain;
}

}  // namespace peel
