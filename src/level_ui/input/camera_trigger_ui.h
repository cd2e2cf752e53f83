#pragma once

#include "engine/ui/pointer.h"

namespace peel {

/// The unseen surface behind the display, which hands the camera the touches that nothing else
/// took.
class CameraTriggerUI : public Component, public PressHandler, public DragHandler {
 public:
  /// Each is raised with a screen point; the first as the finger comes down.
  Signal<Vec2> OnClicked;
  Signal<Vec2> OnDragged;
  Signal<Vec2> OnReleased;

  static void AddTo(Node& root);

  void OnPointerDown(const PointerEvent& event) override { OnClicked.Raise(event.position); }
  void OnDrag(const PointerEvent& event) override { OnDragged.Raise(event.position); }
  void OnPointerUp(const PointerEvent& event) override { OnReleased.Raise(event.position); }

 protected:
  void OnStart() override;
};

}  // namespace peel
