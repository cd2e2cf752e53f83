/*
 * Hands out node copies from one pool per id and takes them back through the id that each copy
 * carries in its `Spawnable`. `AddPool` gives a pool its steps for making, activating,
 * deactivating and destroying copies. `Spawn` draws a copy, places it and then tells the listener.
 */
#include "core/framework/spawner.h"

#include "engine/scene/world.h"

namespace peel {

Spawner& Spawner::SetAsDefault() {
  defaultSpawner = this;
  return *this;
}

Spawner& Spawner::AddPool(const std::string& poolId, Template recipe) {
  if (poolId.empty()) throw std::invalid_argument("ID is required for Spawn Info.");
  poolDict.try_emplace(
      poolId, [this, poolId, recipe = std::move(recipe)] { return Ref(MakeCopy(poolId, recipe)); },
      [](const Ref<Node>& node) { node->SetActive(true); },
      [](const Ref<Node>& node) { node->SetActive(false); },
      [](const Ref<Node>& node) {
        // Idle entries can be empty here too, since only `Spawn` sweeps those out.
        if (node) node->DestroyNow();
      });
  return *this;
}

Spawner& Spawner::AddSpawnListener(Callback<Node&> listener) {
  onSpawn = std::move(listener);
  return *this;
}

Ref<Node> Spawner::Spawn(std::string_view id, Vec2 position, float degrees, Ref<Node> parent) {
  const auto pool = poolDict.find(id);
  if (pool == poolDict.end()) return nullptr;
  // An idle copy stays under its last parent, and may have gone with that parent's scene.
  std::erase(pool->second.Bin(), Ref<Node>());

  Ref<Node> node;
  {
    // The copy is in place by the time its components are enabled.
    const World::Batch batch;
    node = pool->second.Get();
    node->SetParent(parent ? *parent : *root);
    node->SetWorldPosition(position);
    node->SetWorldRotation(degrees);
  }
  // Components are enabled as the batch closes and could destroy the node then, so the reference
  // is tested again.
  if (node) onSpawn(*node);
  return node;
}

void Spawner::Unspawn(AnyNode node) { poolDict.at(node->Get<Spawnable>().PoolId()).Recycle(*node); }

void Spawner::Dispose() {
  // The member is emptied first, so code that runs while the copies are destroyed finds no pools
  // here.
  for (auto& [id, pool] : std::exchange(poolDict, {})) pool.Dispose();
  if (defaultSpawner == this) defaultSpawner = nullptr;
}

Node& Spawner::MakeCopy(const std::string& poolId, const Template& recipe) const {
  Node& node = Instantiate(recipe, *root, poolId);
  node.Add<Spawnable>(poolId);
  return node;
}

}  // namespace peel
