#pragma once

#include "engine/render/particles/particle_system.h"
#include "engine/ui/graphic.h"

namespace peel {

/// Has the canvas draw the ParticleSystem of its node in sibling order, clipped and faded like any
/// other graphic.
class UiParticles : public Graphic {
 public:
  /// Gives a node under a canvas a particle system that is drawn this way.
  static ParticleSystem& AddTo(Node& node, ParticleSettings settings) {
    auto& system = node.Add<ParticleSystem>(std::move(settings));
    system.HideFromCameras();
    node.Add<UiParticles>(system);
    return system;
  }

  explicit UiParticles(ParticleSystem& system) : system(system) { SetRaycastTarget(false); }

  void Draw(DrawList& list) override {
    if (system) system->Draw(list);
  }
  std::optional<Rect> LocalBounds() const override { return std::nullopt; }

 private:
  Ref<ParticleSystem> system;
};

}  // namespace peel
