/*
 * Claims singleton slots in bulk or at each wake; a component that already holds its slot
 * registers again with success.
 */
#include "core/framework/scene_singleton.h"

#include "engine/base/log.h"

namespace peel {

void SceneSingletonBase::RegisterAllIn(const Node& root) {
  for (const auto& singleton : root.FindAllInChildren<SceneSingletonBase>()) singleton->Register();
}

void SceneSingletonBase::BeforeWake() {
  if (!Register()) LogError("Only one scene singleton instance can exist.");
}

}  // namespace peel
