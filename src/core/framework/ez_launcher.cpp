/*
 * Keeps one surviving component that launches a set of modules and then passes the mean of their
 * progress to the listener each update, until all are done.
 */
#include "core/framework/ez_launcher.h"

#include "engine/scene/world.h"

namespace peel {

void EzLauncher::Launch(Modules launchers, Callback<float> onProgress) {
  if (!instance) instance = World::Get().Survivors().AddChild("EzLauncher").Add<EzLauncher>();
  instance->launchers = launchers;
  instance->onProgress = std::move(onProgress);
  instance->isCompleted = false;
  for (const auto& launcher : launchers) launcher->Launch(instance->GetNode());
}

void EzLauncher::Update() {
  if (isCompleted || launchers.empty()) return;
  float sum = 0;
  for (const auto& launcher : launchers) sum += launcher->GetProgress();
  const auto count = static_cast<float>(launchers.size());
  // Settled first, so that the listener may launch another set.
  currentProgress = sum;
  // Three modules are done at exactly 3; 1 + 1 + 0.5 reports about 0.83 and polling goes on.
  isCompleted = sum == count;
  onProgress(sum / count);
}

}  // namespace peel
