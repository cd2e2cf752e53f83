#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/render/material_user.h"
#include "engine/render/particles/particle_settings.h"
#include "engine/render/renderer.h"

namespace peel {

/// Emits, moves and draws particles. Play, Stop, Clear and Simulate also reach the active systems
/// below its node; disabling it clears it. For one among interface siblings see UiParticles.
class ParticleSystem : public Renderer, public MaterialUser {
 public:
  explicit ParticleSystem(ParticleSettings settings = {}, int sortingOrder = 0);

  /// Changes apply from the next frame on.
  ParticleSettings& Settings() { return settings; }

  /// Starts emitting from the beginning, unless it already is emitting.
  void Play();
  /// Stops emitting; living particles run their course.
  void Stop();
  /// Removes the living particles.
  void Clear();
  /// Starts again with no particles.
  void Restart();
  /// Moves time on, over and above the frames.
  void Simulate(float seconds);

  bool IsEmitting() const { return isEmitting; }
  /// Emitting, or with particles still alive.
  bool IsPlaying() const { return isEmitting || !particles.empty(); }
  int ParticleCount() const { return static_cast<int>(particles.size()); }

  /// Takes it away from the cameras, for something else to call Draw.
  void HideFromCameras() { isHiddenFromCameras = true; }

  void Draw(DrawList& list) override;
  bool IsSeenBy(const Camera& camera) const override;

 protected:
  void OnWake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Particle {
    Vec2 origin{0};  ///< Where the node was in the world at its birth.
    Vec2 position{0};
    Vec2 velocity{0};
    float age = 0;
    float lifetime = 0;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    float flutter = 0;
    Color color;
    unsigned sprite = 0;
  };

  // After the tweens, so that a trail keeps up with its node.
  void LateUpdate() override;
  void Start();
  void Advance(float seconds);
  void MoveParticles(float seconds);
  void EmitOverTime(float seconds);
  void Emit(int count, Vec2 from, Vec2 to);
  Vec2 PickBirthplace();
  float Pick(FloatRange range) { return random.Range(range.min, range.max); }
  void DrawParticle(DrawList& list, const Particle& particle) const;

  ParticleSettings settings;
  std::vector<Particle> particles;
  // Its own, so that effects never change what the game's rules draw.
  Random random{0};
  Vec2 lastPosition{0};
  float roundTime = 0;
  float owed = 0;  ///< The fraction of a particle carried over to the next frame.
  bool isEmitting = false;
  bool isBurstDue = false;
  bool hasLastPosition = false;
  bool isHiddenFromCameras = false;
};

}  // namespace peel
