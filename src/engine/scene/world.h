#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ambient.h"
#include "engine/base/signal.h"
#include "engine/scene/node.h"

namespace peel {

/// Owns the loaded scenes, and so every node, and takes their components through each frame.
class World : public Ambient<World> {
 public:
  /// Fills a scene's empty root. Components wake afterwards, in the order they were added.
  using SceneBuilder = std::function<void(Node& root)>;

  /// Holds back wakes while something is being put together. When the outermost batch ends,
  /// everything added meanwhile wakes in the order it was added.
  class Batch {
   public:
    Batch();
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    size_t first;
  };

  World();
  ~World();

  // ---- Scenes

  void DefineScene(std::string name, SceneBuilder builder);

  /// Builds and wakes a defined scene now, beside those already loaded.
  Node& LoadScene(const std::string& name);
  /// Unloads a scene at the start of the next frame; it counts as loaded until then.
  void UnloadScene(const std::string& name);
  /// Destroys every scene and survivor now, the newest first.
  void UnloadAll();

  /// The root of a loaded scene, or empty.
  Ref<Node> FindScene(std::string_view name) const;
  bool IsSceneLoaded(std::string_view name) const { return static_cast<bool>(FindScene(name)); }
  /// The roots of the loaded scenes, oldest first.
  std::span<const std::unique_ptr<Node>> Scenes() const { return scenes; }
  int SceneCount() const { return static_cast<int>(scenes.size()); }
  /// Where nodes with no better parent go: the newest scene, or the survivors when there is none.
  Node& ActiveScene() const { return scenes.empty() ? *survivors : *scenes.back(); }

  /// The parent of nodes that outlive every scene.
  Node& Survivors() const { return *survivors; }

  /// Raised with the scene's name, after its wakes and after its destroy steps.
  Signal<const std::string&> onSceneLoaded;
  Signal<const std::string&> onSceneUnloaded;

  // ---- Searching

  /// The first `T` anywhere, awake or not; null when there is none.
  template <class T>
  T* Find(Search search = Search::ActiveOnly) const {
    for (const auto& scene : scenes) {
      if (T* found = scene->FindInChildren<T>(search)) return found;
    }
    return survivors->FindInChildren<T>(search);
  }
  template <class T>
  std::vector<Ref<T>> FindAll(Search search = Search::ActiveOnly) const {
    std::vector<Ref<T>> found;
    for (const auto& scene : scenes) scene->CollectInto(found, search);
    survivors->CollectInto(found, search);
    return found;
  }

  int NodeCount() const;

  /// Changes whenever a node or component is added, removed, moved in the tree, activated or
  /// deactivated, for those who cache a walk of the tree.
  uint64_t StructureVersion() const { return Node::structureCount; }

  // ---- The frame; Engine calls these

  void UnloadRequestedScenes();
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  /// The frame's destruction point.
  void RunDestruction();
  /// Tells every active component, in tree order.
  void NotifyPause(bool isPaused);

 private:
  friend class Component;
  friend class Node;

  void UnloadNow(Node& scene);

  std::map<std::string, SceneBuilder, std::less<>> builders;
  std::vector<std::unique_ptr<Node>> scenes;
  std::unique_ptr<Node> survivors;
  std::vector<Ref<Node>> scenesToUnload;

  int openBatches = 0;
  std::vector<Ref<Component>> unsynchronized;
  std::vector<Ref<Component>> unstarted;
  std::vector<Ref<Component>> updated;
  std::vector<Ref<Component>> lateUpdated;
  std::vector<Ref<Component>> doomedComponents;
  std::vector<Ref<Node>> doomedNodes;
  std::vector<std::unique_ptr<Object>> graveyard;  // Destroyed, but perhaps still on the stack.
};

}  // namespace peel
