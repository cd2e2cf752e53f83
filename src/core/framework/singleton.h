#pragma once

#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"

namespace peel {

/// Moves a component's node out of its scene, so that no scene change destroys it.
inline void KeepAcrossScenes(const Component& component) {
  Node& node = component.GetNode();
  if (!node.IsBeingDestroyed()) node.SetParent(World::Get().Survivors());
}

/// Base of a service that is found in a scene, or made, on first use and then lasts for the whole
/// run. Once it has been destroyed it never comes back, so shutting down cannot revive it.
template <class T>
class Singleton : public Component {
 public:
  /// Empty only after the object was destroyed.
  static Ref<T> Instance() {
    if (finishedRun) {
      LogWarning(
          "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - "
          "returning null.",
          TypeName(typeid(T)));
      return nullptr;
    }
    if (!instance) {
      World& world = World::Get();
      const std::vector<Ref<T>> found = world.FindAll<T>();
      instance = found.empty() ? Ref<T>(world.Survivors().AddChild(TypeName(typeid(T))).Add<T>())
                               : found.front();
      if (found.size() > 1) {
        LogWarning(
            "[Singleton] Something went really wrong  - there should never be more than 1 "
            "singleton! Reopening the scene might fix it.");
        return instance;
      }
    }
    KeepAcrossScenes(*instance);
    return instance;
  }

 private:
  void AfterDestroy() final { finishedRun = World::Get().Survivors(); }

  static inline Ref<T> instance;
  /// A node that lives exactly as long as the world in which the object was destroyed.
  static inline Ref<Node> finishedRun;
};

namespace Quov {

/// Base of a framework service that is made on first use and kept across scenes. A second one
/// destroys itself; after the first is destroyed, the next use makes another.
template <class T>
class Singleton : public Component {
 public:
  /// Followed by the class's name, the path of the template that is tried first.
  static constexpr std::string_view ResourcesPath = "Singletons/Quov.";

  static Ref<T> Instance() {
    if (!instance) {
      instance = FindOrCreate();
      KeepAcrossScenes(*instance);
    }
    return instance;
  }

 private:
  static T& FindOrCreate() {
    World& world = World::Get();
    const std::string name = TypeName(typeid(T));
    const Ref<Node> made =
        Templates::Get().Instantiate(std::string(ResourcesPath) + name, world.Survivors());
    T* found = made ? made->Find<T>() : nullptr;
    if (!found) found = world.Find<T>();
    return found ? *found : world.Survivors().AddChild(name).Add<T>();
  }

  void BeforeWake() final {
    if (instance && instance != this) return GetNode().Destroy();
    instance = static_cast<T*>(this);
    KeepAcrossScenes(*this);
  }

  static inline Ref<T> instance;
};

}  // namespace Quov
}  // namespace peel
