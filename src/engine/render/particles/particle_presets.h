#pragma once

#include "engine/render/particles/particle_settings.h"

/// The usual effects, to use as they are or to adjust. Sizes are in the node's units, so the same
/// preset serves the world and the interface.
namespace peel::particle_presets {

/// One burst of sparkles that flies about `radius` from the node.
ParticleSettings Burst(float radius);
/// Sparkles that twinkle for ever within an ellipse of this size.
ParticleSettings Twinkle(Vec2 area, float sparkleSize);
/// Sparkles left behind by a moving node.
ParticleSettings Trail(float sparkleSize);
/// Confetti shot upward once, to about this height.
ParticleSettings ConfettiBurst(float height);
/// Confetti that falls for ever from a line through the node, down an area of this size.
ParticleSettings ConfettiRain(Vec2 area);

}  // namespace peel::particle_presets
