#pragma once

#include <string_view>
#include <vector>

namespace peel::content {

/// A timbre: a few sine partials, or a band of noise around the note's pitch, under one envelope.
struct Instrument {
  struct Partial {
    double ratio;  ///< Of the note's pitch.
    double gain;
    double decay;  ///< How fast it dies away, per second.
  };

  std::string_view name;
  double attack;   ///< Seconds to swell.
  double release;  ///< Seconds to fade once the note is over.
  std::vector<Partial> partials;
  double vibrato = 0;
  bool isNoise = false;
};

/// Throws std::invalid_argument for an unknown name.
const Instrument& FindInstrument(std::string_view name);

}  // namespace peel::content
