/*
 * Finds a timbre by name in a fixed table. The table is static, so notes may keep pointers to its
 * entries for as long as the program runs.
 */
#include "content/sounds/instruments.h"

#include <stdexcept>
#include <string>

namespace peel::content {

const Instrument& FindInstrument(std::string_view name) {
  // A row may end with vibrato and then isNoise, so the noise rows spell out a vibrato of 0 to
  // reach the flag. The pad's first two partials beat against each other: at 440 Hz they lie 1.76
  // Hz apart.
  static const Instrument instruments[] = {
      {"marimba", 0.003, 0.25, {{1, 1, 7}, {4, 0.22, 28}, {10, 0.04, 60}}},
      {"musicbox", 0.002, 0.9, {{1, 1, 3.2}, {2, 0.16, 6}, {5.4, 0.07, 18}}},
      {"bell", 0.002, 1.1, {{1, 1, 2.6}, {2.76, 0.25, 6}, {5.4, 0.1, 11}}},
      {"pluck", 0.004, 0.3, {{1, 1, 4}, {2, 0.45, 7}, {3, 0.22, 11}, {4, 0.1, 16}}},
      {"piano", 0.005, 0.35, {{1, 1, 1.8}, {2, 0.3, 3}, {3, 0.1, 5}, {4, 0.04, 8}}},
      {"flute", 0.05, 0.14, {{1, 1, 0.4}, {2, 0.14, 0.8}, {3, 0.05, 1}}, 0.004},
      {"horn", 0.03, 0.14, {{1, 1, 0.8}, {2, 0.55, 1.2}, {3, 0.3, 1.8}, {4, 0.12, 2.6}}, 0.002},
      {"pad", 0.35, 0.7, {{1, 0.6, 0.2}, {1.004, 0.4, 0.2}, {2.003, 0.12, 0.4}}},
      {"bass", 0.008, 0.14, {{1, 1, 2}, {2, 0.4, 3.5}, {3, 0.1, 6}}},
      {"pop", 0.003, 0.04, {{1, 1, 12}}},
      {"shaker", 0.003, 0.04, {{1, 1, 38}}, 0, true},
      {"burst", 0.003, 0.35, {{1, 1, 8}}, 0, true},
      {"whoosh", 0.07, 0.09, {{1, 1, 1}}, 0, true},
  };
  for (const Instrument& instrument : instruments) {
    if (instrument.name == name) return instrument;
  }
  throw std::invalid_argument("there is no instrument or setting called " + std::string(name));
}

}  // namespace peel::content
