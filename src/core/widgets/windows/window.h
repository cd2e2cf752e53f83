#pragma once

#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace peel {

class Canvas;

/// Base of a window that the WindowManager stacks. It shows itself whenever it is enabled.
class Window : public Component {
 public:
  void Initialize(int newId) { windowId = newId; }
  /// -1 unless the manager loaded it.
  int WindowId() const { return windowId; }

  /// Puts its root canvas at `sortOrder`, and lifts its overriding ones by as much. Answers the
  /// order that the next window can start at.
  int SetSortingOrder(int sortOrder);
  int HighestSortOrder() const { return highestSortOrder; }
  void SetHighestSortOrder(int order) { highestSortOrder = order; }

  /// A subclass animates, and then calls back.
  virtual void Show(Callback<> /*callback*/) {}
  virtual void Hide(Callback<> /*callback*/) {}

  /// The root canvas first.
  std::vector<Ref<Canvas>> allCanvas;

 protected:
  void OnEnable() override { Show(nullptr); }

 private:
  int windowId = -1;
  int highestSortOrder = 0;
};

/// Marks the template of a window that may be loaded only once at a time.
class WindowSingletonMarker : public Component {};

}  // namespace peel
