/*
 * Builds ready-made particle settings. Two private helpers give the look of a sparkle or of a
 * scrap of confetti, and each public preset starts from one of them and then sets how its
 * particles are emitted and moved. Sizes and speeds are multiples of the arguments, so an effect
 * keeps its proportions at any scale.
 */
#include "engine/render/particles/particle_presets.h"

#include "engine/render/shapes.h"

namespace peel::particle_presets {
namespace {

ParticleSettings Sparkles(float size) {
  return {.sprites = {ShapeSprite(Shape::Sparkle)},
          .colors = {Color::White(), Color::Hex(0xFFE27A), Color::Hex(0xFFC43D)},
          .size = {0.5f * size, size},
          .spin = {-60, 60},
          .growIn = 0.15f,
          .endScale = 0.2f};
}

ParticleSettings Confetti(float size) {
  return {.sprites = {ShapeSprite(Shape::Square)},
          .colors = {Color::Hex(0xFF8A3D), Color::Hex(0x4CC463), Color::Hex(0x4DB2F0),
                     Color::Hex(0x9B84F0), Color::Hex(0xF2545B), Color::Hex(0xFFD23F)},
          .size = {0.7f * size, size},
          .stretch = 1.6f,
          .rotation = {0, 360},
          .spin = {-220, 220},
          .flutter = {0.8f, 2.2f},
          .fadeOut = 0.15f};
}

}  // namespace

ParticleSettings Burst(float radius) {
  ParticleSettings burst = Sparkles(0.45f * radius);
  burst.duration = 0;
  burst.burst = 22;
  burst.lifetime = {0.45f, 0.8f};
  burst.drag = 5;
  // Under drag a particle coasts at most speed / drag, so with drag 5 these speeds carry it 0.5 to
  // 1.1 radii.
  burst.speed = {2.5f * radius, 5.5f * radius};
  return burst;
}

ParticleSettings Twinkle(Vec2 area, float sparkleSize) {
  ParticleSettings twinkle = Sparkles(1.5f * sparkleSize);
  twinkle.isLooping = true;
  twinkle.rate = 9;
  twinkle.shapeSize = area;
  twinkle.lifetime = {0.7f, 1.2f};
  twinkle.growIn = 0.4f;
  return twinkle;
}

ParticleSettings Trail(float sparkleSize) {
  ParticleSettings trail = Sparkles(sparkleSize);
  trail.isLooping = true;
  trail.staysInWorld = true;
  // Dividing by the size keeps the density even: 2.5 sparkles for each sparkle size travelled.
  trail.rateOverDistance = 2.5f / sparkleSize;
  trail.shapeSize = Vec2(sparkleSize);
  trail.lifetime = {0.35f, 0.7f};
  trail.speed = {0, 1.5f * sparkleSize};
  return trail;
}

ParticleSettings ConfettiBurst(float height) {
  ParticleSettings burst = Confetti(0.024f * height);
  burst.duration = 0;
  burst.burst = 130;
  burst.lifetime = {2, 3};
  burst.direction = {62, 118};
  // Shot straight up, the fastest piece peaks near 1.07 heights. Drag and gravity then hold its
  // fall to about 1.2 / 3 = 0.4 heights a second.
  burst.speed = {1.2f * height, 4.2f * height};
  burst.drag = 3;
  burst.gravity = {0, -1.2f * height};
  return burst;
}

ParticleSettings ConfettiRain(Vec2 area) {
  ParticleSettings rain = Confetti(0.013f * area.y);
  rain.isLooping = true;
  rain.rate = 24;
  rain.shape = EmitterShape::Box;
  rain.shapeSize = {area.x, 0};
  // Without drag or gravity the speed is constant, so 5 seconds cover about 1 to 1.6 area heights
  // and even slow pieces get down.
  rain.lifetime = 5;
  rain.direction = {-105, -75};
  rain.speed = {0.2f * area.y, 0.32f * area.y};
  return rain;
}

}  // namespace peel::particle_presets
