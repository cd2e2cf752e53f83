#pragma once

#include "core/framework/spawner.h"

namespace peel {

/// Puts a pooled effect back `duration` game seconds after each spawn, and can have it follow
/// something meanwhile.
class ParticleController : public Component {
 public:
  explicit ParticleController(float duration) : duration(duration) {}

  /// Goes back to `spawner` instead of the default one, this time.
  void SetCustomSpawner(Ref<Spawner> spawner) { customSpawner = spawner; }
  /// `removeMark` is told each time the effect has gone back to the default spawner, so that the
  /// list of correct marks can drop it.
  void SetThisAsCorrectMark(Callback<Node&> removeMark) { onMarkGone = std::move(removeMark); }
  /// Keeps to `target` for as long as that is active.
  void SetFollowTransform(Ref<Node> target);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine UnspawnRoutine();
  Routine FollowRoutine(Ref<Node> target);

  float duration;
  Ref<Spawner> customSpawner;
  Callback<Node&> onMarkGone;
  RoutineHandle timer;
  RoutineHandle following;
};

}  // namespace peel
