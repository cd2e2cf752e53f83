/*
 * Moves a component between life stages as its node's activity and its own switch change.
 * Synchronize works out whether it should be running, compares that with isRunning and runs the
 * step that closes the gap; Finish takes it through its last steps. Both call the steps through
 * Run, which reports an exception, so one failing step does not hold back those after it.
 */
#include "engine/scene/component.h"

#include "engine/base/faults.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace peel {

void Component::SetEnabled(bool enabled) {
  // Until the component is awake only the flag is stored. SetEnabled(false) inside OnWake
  // therefore runs no step itself: the Synchronize in progress reads the flag afterwards.
  if (std::exchange(isEnabled, enabled) != enabled && IsAwake()) Synchronize();
}

void Component::SetActive(bool active) { node->SetActive(active); }
bool Component::IsActive() const { return node->IsActive(); }
bool Component::IsActiveInHierarchy() const { return node->IsActiveInHierarchy(); }

void Component::DestroyComponent() { World::Get().doomedComponents.emplace_back(this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (stage == LifeStage::Destroyed || !IsActiveInHierarchy()) {
    LogWarning("{} cannot start a routine: {} is inactive", TypeName(typeid(*this)), node->Path());
    return {};
  }
  hasRoutines = true;
  return Routines::Get().Start(*this, std::move(routine));
}

void Component::RestartRoutine(RoutineHandle& handle, Routine routine) {
  handle.Stop();
  const RoutineHandle started = StartRoutine(std::move(routine));
  // The new routine may itself have been restarted before its first wait; the latest one wins.
  if (handle.IsRunning()) return started.Stop();
  handle = started;
}

void Component::StopAllRoutines() {
  if (std::exchange(hasRoutines, false)) Routines::Get().StopAllOf(*this);
}

void Component::Run(void (Component::*step)()) {
  try {
    (this->*step)();
  } catch (...) {
    Faults::ReportCurrent(fmt::format("{} on {}", TypeName(typeid(*this)), node->Path()));
  }
}

void Component::Synchronize() {
  if (stage == LifeStage::Asleep && IsActiveInHierarchy()) {
    stage = LifeStage::Waking;
    Run(&Component::BeforeWake);
    Run(&Component::OnWake);
    // OnWake may have destroyed the component, and Destroyed must not turn back into Awake.
    if (stage == LifeStage::Waking) stage = LifeStage::Awake;
  }
  if (!IsActiveInHierarchy()) StopAllRoutines();

  const bool shouldRun = IsAwake() && isEnabled && IsActiveInHierarchy();
  // isRunning changes before the step runs, so a nested call from within that step does not run it
  // again.
  if (std::exchange(isRunning, shouldRun) == shouldRun) return;
  if (shouldRun && !hasStarted) World::Get().unstarted.emplace_back(this);
  Run(shouldRun ? &Component::OnEnable : &Component::OnDisable);
}

void Component::Finish() {
  // Set first, so that StartRoutine refuses during the steps below and a second Finish returns
  // early. A component still in Waking does get OnDestroy.
  const LifeStage before = std::exchange(stage, LifeStage::Destroyed);
  StopAllRoutines();
  if (before == LifeStage::Asleep || before == LifeStage::Destroyed) return;
  if (std::exchange(isRunning, false)) Run(&Component::OnDisable);
  Run(&Component::OnDestroy);
  Run(&Component::AfterDestroy);
}

}  // namespace peel
