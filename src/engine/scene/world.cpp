/*
 * Keeps the loaded scenes and takes their components through waking, starting, updating and
 * destruction. A component that has started moves from `unstarted` into the two update lists,
 * which are weeded after each pass. A scene goes in two stages: its destroy steps run first, then
 * its root waits in the graveyard until RunDestruction frees it.
 */
#include "engine/scene/world.h"

#include <algorithm>

#include "engine/base/faults.h"

namespace peel {

World::Batch::Batch() : first(Get().unsynchronized.size()) { ++Get().openBatches; }

World::Batch::~Batch() {
  World& world = Get();
  // Only the outermost batch settles. The count is already 0 while the loop runs, so a batch
  // opened by a Synchronize is outermost in its turn: opened with 5 entries listed, it handles
  // those from index 5 on and cuts the list back to 5. The loop goes by index because such
  // additions can reallocate the vector.
  if (--world.openBatches > 0) return;
  // A step may open a batch of its own, which settles and removes just the entries it added.
  for (size_t i = first; i < world.unsynchronized.size(); ++i) {
    if (Component* component = world.unsynchronized[i].Get()) component->Synchronize();
  }
  world.unsynchronized.resize(first);
}

World::World() : survivors(new Node("Survivors")) {}

World::~World() { UnloadAll(); }

void World::DefineScene(std::string name, SceneBuilder builder) {
  builders.insert_or_assign(std::move(name), std::move(builder));
}

Node& World::LoadScene(const std::string& name) {
  const auto builder = builders.find(name);
  if (builder == builders.end()) throw std::invalid_argument("There is no scene " + name);
  // Listed before it is built, so that UnloadNow can find it if the builder throws.
  Node& root = *scenes.emplace_back(new Node(name));
  ++Node::structureCount;
  {
    Batch batch;
    try {
      builder->second(root);
    } catch (...) {
      UnloadNow(root);  // Half a scene must not wake.
      throw;
    }
  }
  onSceneLoaded.Raise(name);
  return root;
}

void World::UnloadScene(const std::string& name) { scenesToUnload.push_back(FindScene(name)); }

void World::UnloadAll() {
  onSceneUnloaded.DisconnectAll();
  while (!scenes.empty()) UnloadNow(*scenes.back());
  while (survivors->ChildCount() > 0) survivors->Child(survivors->ChildCount() - 1).DestroyNow();
  RunDestruction();
}

void World::UnloadNow(Node& scene) {
  scene.DestroyNow();
  // Looked up only now, since a destroy step may have loaded or unloaded scenes and shifted the
  // positions.
  const auto place =
      std::find_if(scenes.begin(), scenes.end(), [&](auto& each) { return each.get() == &scene; });
  // The graveyard keeps the node alive, so its name can still be read below.
  graveyard.push_back(std::move(*place));
  scenes.erase(place);
  ++Node::structureCount;
  Guarded("a scene's unloading", [&] { onSceneUnloaded.Raise(scene.Name()); });
}

Ref<Node> World::FindScene(std::string_view name) const {
  for (const auto& scene : scenes) {
    if (scene->Name() == name) return *scene;
  }
  return nullptr;
}

int World::NodeCount() const {
  int count = -1;  // The survivors' root is not one of the game's.
  const auto countOne = [&count](Node&) { ++count; };
  for (const auto& scene : scenes) scene->ForSubtree(countOne);
  survivors->ForSubtree(countOne);
  return count;
}

void World::UnloadRequestedScenes() {
  // The list is swapped out first, so a request made during an unloading waits for the next call.
  // A name that matched no scene left an empty entry, which is skipped.
  for (const Ref<Node>& scene : std::exchange(scenesToUnload, {})) {
    if (scene) UnloadNow(*scene);
  }
}

void World::RunStarts() {
  // An OnStart may list more components; reading the size anew each time lets them start in this
  // same call.
  for (size_t i = 0; i < unstarted.size(); ++i) {
    // One that was switched off meanwhile is listed again when it comes back on.
    Component* component = unstarted[i].Get();
    if (!component || !component->isRunning || std::exchange(component->hasStarted, true)) continue;
    // Joins both lists whatever it does each frame; RunUpdates and RunLateUpdates drop it after a
    // pass if its hasUpdate or hasLateUpdate is false.
    updated.emplace_back(component);
    lateUpdated.emplace_back(component);
    component->Run(&Component::OnStart);
  }
  unstarted.clear();
}

void World::RunUpdates() {
  for (const Ref<Component>& each : updated) {
    if (each && each->isRunning) each->Run(&Component::Update);
  }
  std::erase_if(updated, [](const auto& each) { return !each || !each->hasUpdate; });
}

void World::RunLateUpdates() {
  for (const Ref<Component>& each : lateUpdated) {
    if (each && each->isRunning) each->Run(&Component::LateUpdate);
  }
  std::erase_if(lateUpdated, [](const auto& each) { return !each || !each->hasLateUpdate; });
}

void World::RunDestruction() {
  // A destroy step may doom more.
  while (!doomedComponents.empty() || !doomedNodes.empty()) {
    for (const Ref<Component>& component : std::exchange(doomedComponents, {})) {
      if (component) component->GetNode().Remove(*component);
    }
    for (const Ref<Node>& node : std::exchange(doomedNodes, {})) {
      // A scene's root has no parent; it is only requested here and goes at the next
      // UnloadRequestedScenes.
      if (node) node->Parent() ? node->DestroyNow() : UnloadScene(node->Name());
    }
  }
  if (graveyard.empty()) return;
  // The locals of a stopped routine may still refer to its component, so they go first.
  Routines::Get().FreeStopped();
  // The member is emptied before the objects die, so a destructor that adds to the graveyard does
  // not touch the vector being cleared.
  std::exchange(graveyard, {}).clear();
}

void World::NotifyPause(bool isPaused) {
  // The Refs are collected beforehand and tested again in turn, as an earlier callback may have
  // destroyed or switched off a later component.
  for (const Ref<Component>& each : FindAll<Component>()) {
    if (!each || !each->IsAwake()) continue;
    Guarded("a pause or resume", [&] { each->OnApplicationPause(isPaused); });
  }
}

}  // namespace peel
