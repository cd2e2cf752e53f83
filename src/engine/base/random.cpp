#include "engine/base/random.h"

namespace peel {

// A counter pushed through a bit mixer, so that neighbouring seeds give unrelated draws.
uint64_t Random::NextBits() {
  uint64_t bits = state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

float Random::Value() { return static_cast<float>(NextBits() >> 40) * 0x1p-24f; }

double Random::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  const auto count = static_cast<uint64_t>(int64_t{max} - min);
  return static_cast<int>(min + static_cast<int64_t>(NextBits() % count));
}

Vec2 Random::InsideUnitCircle() {
  const float angle = Range(0.0f, 2 * Pi);
  return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

}  // namespace peel
