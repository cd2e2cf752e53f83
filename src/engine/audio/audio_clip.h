#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace peel {

/// A decoded sound: 16-bit samples, with the channels of each frame side by side.
struct AudioClip {
  std::vector<std::int16_t> samples;
  int channels = 1;  ///< 1 or 2.
  int sampleRate = 44100;

  std::size_t FrameCount() const { return samples.size() / static_cast<std::size_t>(channels); }
  double Seconds() const { return static_cast<double>(FrameCount()) / sampleRate; }
};

/// Decodes a WAV file of 16-bit mono or stereo sound; throws `std::runtime_error` for anything
/// else.
AudioClip DecodeWav(std::string_view bytes);

}  // namespace peel
