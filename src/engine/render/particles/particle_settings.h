#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/base/color.h"

namespace peel {

/// A value drawn anew for each particle.
struct FloatRange {
  constexpr FloatRange(float value = 0) : min(value), max(value) {}
  constexpr FloatRange(float min, float max) : min(min), max(max) {}

  float min;
  float max;
};

/// Where particles are born, around the node.
enum class EmitterShape {
  Disc,     ///< Within the ellipse of the shape's size; a point when that is zero.
  Ring,     ///< On that ellipse.
  Box,      ///< Within the rectangle of that size.
  Outline,  ///< Along the closed outline.
};

/// A particle effect as data. Lengths are in the node's units, times in seconds, angles in degrees.
struct ParticleSettings {
  /// Each particle takes one of each at random; with none it is a white soft dot.
  std::vector<SpritePtr> sprites;
  std::vector<Color> colors;

  /// It emits for this long, or for ever when looping: `burst` at the start of each round, `rate`
  /// a second, and `rateOverDistance` for each unit that the node travels.
  float duration = 1;
  bool isLooping = false;
  int burst = 0;
  float rate = 0;
  float rateOverDistance = 0;
  int maxParticles = 500;
  bool playsOnEnable = true;
  bool usesRealTime = false;
  /// Particles stay behind when the node moves.
  bool staysInWorld = false;

  EmitterShape shape = EmitterShape::Disc;
  Vec2 shapeSize{0};
  std::vector<Vec2> outline;

  FloatRange lifetime = 1;
  FloatRange speed = 0;
  FloatRange direction{0, 360};
  /// Particles leave straight away from the node, whatever `direction` says.
  bool movesOutward = false;
  Vec2 gravity{0};
  /// Speed falls by a factor of e in 1 / drag seconds.
  float drag = 0;

  FloatRange size = 1;  ///< Width; the height follows from the sprite and `stretch`.
  float stretch = 1;
  FloatRange rotation = 0;
  FloatRange spin = 0;     ///< Degrees a second.
  FloatRange flutter = 0;  ///< Turns a second about its own long axis, like falling paper.

  /// Over a particle's life: the share spent growing from nothing, its last size over its first,
  /// and the shares spent fading in and out.
  float growIn = 0;
  float endScale = 1;
  float fadeIn = 0;
  float fadeOut = 0.3f;
};

}  // namespace peel
