/*
 * Runs two routines on a pooled effect: one times its life and hands it back to a spawner, the
 * other copies a target's position while that is active.
 */
#include "core/framework/particle_controller.h"

#include "engine/base/clock.h"

namespace peel {

void ParticleController::SetFollowTransform(Ref<Node> target) {
  RestartRoutine(following, FollowRoutine(target));
}

void ParticleController::OnEnable() { RestartRoutine(timer, UnspawnRoutine()); }

void ParticleController::OnDisable() {
  // The node is reused, so a spawner chosen for one spawn must not carry over to the next.
  customSpawner = nullptr;
  following.Stop();
}

Routine ParticleController::UnspawnRoutine() {
  for (float t = 0; t < duration;) {
    t += Clock::Get().DeltaTime();
    co_await NextFrame();
  }
  if (customSpawner) {
    customSpawner->Unspawn(this);
  } else {
    Spawner::Default()->Unspawn(this);
    onMarkGone(GetNode());
  }
}

Routine ParticleController::FollowRoutine(Ref<Node> target) {
  const auto isThere = [&target] { return target && target->IsActiveInHierarchy(); };
  while (isThere()) {
    co_await EndOfFrame();
    // The target may have gone during the wait, so it is tested again.
    if (isThere()) GetNode().SetWorldPosition(target->WorldPosition());
  }
}

}  // namespace peel
