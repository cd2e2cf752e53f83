#pragma once

#include "core/kit/element.h"
#include "engine/render/particles/particle_presets.h"
#include "engine/ui/ui_particles.h"

namespace peel::ui {

/// A ParticleSystem in the middle of its parent. It takes no room, and plays on in a pause.
inline Element Particles(ParticleSettings settings) {
  settings.usesRealTime = true;
  return Element("particles").Size(0, 0).CenteredAt(anchor::Center).Do([settings](Node& node) {
    UiParticles::AddTo(node, settings);
  });
}

/// Sparkles that twinkle within that area for as long as they are active.
inline Element Twinkles(Vec2 area, float sparkleSize) {
  return Particles(particle_presets::Twinkle(area, sparkleSize));
}

/// One burst of sparkles each time it is activated or restarted.
inline Element SparkleBurst(float radius) { return Particles(particle_presets::Burst(radius)); }

}  // namespace peel::ui
