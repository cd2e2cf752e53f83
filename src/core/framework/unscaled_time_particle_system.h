#pragma once

#include "engine/render/particles/particle_system.h"
#include "engine/scene/node.h"

namespace peel {

/// Keeps a particle effect, with the systems below it, playing while the game is slowed or paused.
class UnscaledTimeParticleSystem : public Component {
 public:
  /// Without `particles` it takes those of its own node.
  explicit UnscaledTimeParticleSystem(Ref<ParticleSystem> particles = nullptr)
      : particles(particles) {}

 protected:
  void OnEnable() override { UseRealTime(true); }
  void OnDisable() override { UseRealTime(false); }

 private:
  void UseRealTime(bool value) const {
    const Node& effect = particles ? particles->GetNode() : GetNode();
    for (const auto& system : effect.FindAllInChildren<ParticleSystem>(Search::IncludeInactive)) {
      system->Settings().usesRealTime = value;
    }
  }

  Ref<ParticleSystem> particles;
};

}  // namespace peel
