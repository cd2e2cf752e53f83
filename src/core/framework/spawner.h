#pragma once

#include <map>
#include <string>
#include <string_view>

#include "core/framework/pool.h"
#include "engine/base/callback.h"
#include "engine/scene/templates.h"

namespace peel {

/// Marks a pooled node with the pool that it goes back to.
class Spawnable : public Component {
 public:
  explicit Spawnable(std::string poolId) : poolId(std::move(poolId)) {}

  const std::string& PoolId() const { return poolId; }

 private:
  std::string poolId;
};

/// Reuses short-lived nodes such as marks and bursts, with one pool for each template.
class Spawner : public Object {
 public:
  /// New copies are made, and by default placed, under `root`.
  explicit Spawner(Ref<Node> root) : root(root) {}

  /// The spawner of effects that have none of their own; empty until one is set.
  static Ref<Spawner> Default() { return defaultSpawner; }
  Spawner& SetAsDefault();

  /// Registers a template, whose copies each get a `Spawnable`. An existing pool keeps its own.
  Spawner& AddPool(const std::string& poolId, Template recipe);
  /// Replaces the one listener that hears of each spawn.
  Spawner& AddSpawnListener(Callback<Node&> listener);

  /// An active copy at a world position and rotation; empty when there is no such pool.
  Ref<Node> Spawn(std::string_view id, Vec2 position = Vec2(0), float degrees = 0,
                  Ref<Node> parent = nullptr);
  Ref<Node> Spawn(std::string_view id, Ref<Node> parent) { return Spawn(id, Vec2(0), 0, parent); }
  /// The same, answering with the copy's `T`.
  template <class T, class... Args>
  Ref<T> Spawn(std::string_view id, Args&&... args) {
    const Ref<Node> node = Spawn(id, std::forward<Args>(args)...);
    return node ? node->Find<T>() : nullptr;
  }

  /// Deactivates a copy, where it is, for later use. Throws when its pool is not one of these.
  void Unspawn(AnyNode node);

  /// Destroys the idle copies, forgets the pools and stops being the default.
  void Dispose();

 private:
  Node& MakeCopy(const std::string& poolId, const Template& recipe) const;

  static inline Ref<Spawner> defaultSpawner;
  std::map<std::string, Pool<Ref<Node>>, std::less<>> poolDict;
  Ref<Node> root;
  Callback<Node&> onSpawn;
};

}  // namespace peel
