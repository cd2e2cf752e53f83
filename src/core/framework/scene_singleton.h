#pragma once

#include "engine/scene/node.h"

namespace peel {

/// What all scene singletons share, whatever their type.
class SceneSingletonBase : public Component {
 public:
  /// Makes the active singletons under `root` reachable ahead of their wakes. The boot scene calls
  /// it once it is built, because the first of its controllers to wake already calls the others.
  static void RegisterAllIn(const Node& root);

 protected:
  /// False when another object holds the slot.
  virtual bool Register() = 0;

 private:
  void BeforeWake() final;
};

/// Base of a controller that others reach through `T::Instance()`. The first `T` to wake is the
/// instance until it is destroyed. A second logs an error and runs on, unreachable.
template <class T>
class SceneSingleton : public SceneSingletonBase {
 public:
  /// Empty before the object has woken and after its scene is unloaded. It never creates one.
  static Ref<T> Instance() { return instance; }

 protected:
  /// False for a duplicate.
  bool IsInstance() const { return instance == this; }

 private:
  bool Register() final {
    if (!instance) instance = static_cast<T*>(this);
    return IsInstance();
  }
  void AfterDestroy() final {
    if (IsInstance()) instance = nullptr;
  }

  static inline Ref<T> instance;
};

}  // namespace peel
