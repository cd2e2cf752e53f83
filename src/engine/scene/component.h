#pragma once

#include <memory>

#include "engine/base/ref.h"
#include "engine/routine/routines.h"

namespace peel {

class Canvas;
class CanvasModifier;
class Graphic;
class Node;

/// A behaviour or a look attached to a node. The engine calls its steps:
///
///   OnWake      once, as soon as its node is active; a scene or template is whole by then
///   OnEnable    whenever it becomes both enabled and active
///   OnStart     once, after every wake of its batch and before its first Update
///   Update      each frame while enabled and active, and LateUpdate after all updates
///   OnDisable   whenever it stops being both
///   OnDestroy   once, if it ever woke
///
/// Its node is not known in the constructor. Connect listeners in OnWake or OnStart: a copy of a
/// component (Node::Copy) takes its fields and none of its listeners, and then wakes afresh.
class Component : public Object {
 public:
  Node& GetNode() const { return *node; }

  /// What a canvas asks of the components of its subtree and of those above it, without a cast
  /// (`Node::Find` asks the same for these kinds).
  virtual Graphic* AsGraphic() { return nullptr; }
  virtual CanvasModifier* AsCanvasModifier() { return nullptr; }
  virtual Canvas* AsCanvas() { return nullptr; }

  bool IsEnabled() const { return isEnabled; }
  void SetEnabled(bool enabled);
  /// Between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return isRunning; }
  bool IsAwake() const { return stage == LifeStage::Awake; }

  /// Shorthands for the node's own.
  void SetActive(bool active);
  bool IsActive() const;
  bool IsActiveInHierarchy() const;

  /// Removes this component at the frame's destruction point. Its node stays.
  void DestroyComponent();

  /// Runs `routine` to its first wait at once. It ends when the node is deactivated or this
  /// component is destroyed, and does not start at all on an inactive node.
  RoutineHandle StartRoutine(Routine routine);
  /// Stops the routine in `handle`, if any, and starts `routine` in its place.
  void RestartRoutine(RoutineHandle& handle, Routine routine);
  void StopAllRoutines();

 protected:
  Component() = default;
  Component(const Component& original) : Object(original), isEnabled(original.isEnabled) {}

  virtual void OnWake() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  /// The app went to the background (true) or came back.
  virtual void OnApplicationPause(bool /*isPaused*/) {}

  /// The node's size or pivot changed.
  virtual void OnRectChanged() {}
  /// A child's size or pivot changed.
  virtual void OnChildResized(Node& /*child*/) {}
  /// A child was added, removed, reordered, activated or deactivated.
  virtual void OnChildrenChanged() {}
  /// The node or one of its ancestors was given another parent.
  virtual void OnParentChanged() {}

  /// Run just before OnWake and just after OnDestroy, for a base class whose bookkeeping must not
  /// depend on a subclass remembering to call it.
  virtual void BeforeWake() {}
  virtual void AfterDestroy() {}

 private:
  friend class Node;
  friend class World;
  using Copier = std::unique_ptr<Component> (*)(const Component&);
  enum class LifeStage : uint8_t { Asleep, Waking, Awake, Destroyed };

  // Override these freely. The defaults take the component off the frame's list, so that one
  // with nothing to do costs nothing.
  virtual void Update() { hasUpdate = false; }
  virtual void LateUpdate() { hasLateUpdate = false; }

  /// Calls one step, reporting an exception rather than passing it on.
  void Run(void (Component::*step)());
  /// Wakes, enables or disables, to match the node's activity.
  void Synchronize();
  /// Disables and runs the destroy step.
  void Finish();

  Node* node = nullptr;
  Copier copier = nullptr;
  LifeStage stage = LifeStage::Asleep;
  bool isEnabled = true;
  bool isRunning = false;
  bool hasStarted = false;
  bool hasUpdate = true;
  bool hasLateUpdate = true;
  bool hasRoutines = false;
};

}  // namespace peel
