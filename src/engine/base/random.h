#pragma once

#include <cstdint>

#include "engine/base/ambient.h"
#include "engine/base/math.h"

namespace peel {

/// A small seedable generator. Unlike the standard distributions, a seed gives the same draws on
/// every platform.
class Random {
 public:
  explicit Random(uint64_t seed) : state(seed) {}

  /// The generator that game rules draw from. Never re-seed it: make a private one.
  static Random& Shared();

  uint64_t NextBits();

  /// In [0, 1).
  float Value();
  double NextDouble();

  /// From `min` up to but without `max`; `min` when that leaves nothing.
  int Range(int min, int max);
  /// Between `min` and `max`.
  float Range(float min, float max) { return min + (max - min) * Value(); }

  Vec2 InsideUnitCircle();

 private:
  uint64_t state;
};

/// The generator behind Random::Shared.
class SharedRandom : public Random, public Ambient<SharedRandom> {
 public:
  explicit SharedRandom(uint64_t seed) : Random(seed) {}
};

inline Random& Random::Shared() { return SharedRandom::Get(); }

}  // namespace peel
