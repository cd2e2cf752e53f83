#pragma once

#include <string>
#include <vector>

#include "content/sounds/score.h"

namespace peel::content {

inline constexpr int SampleRate = 32'000;

/// Plays a score into mono samples. In a loop, what rings past the end sounds at the start, so
/// there is no seam to hear.
std::vector<float> Synthesize(const Score& score);

/// A 16-bit mono WAV file.
std::string EncodeWav(const std::vector<float>& samples);

}  // namespace peel::content
