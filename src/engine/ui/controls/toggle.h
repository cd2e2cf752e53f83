#pragma once

#include "engine/ui/controls/control.h"

namespace peel {

/// A switch that a tap flips.
class Toggle : public Control, public ClickHandler {
 public:
  Signal<bool> onValueChanged;

  /// `mark`, if given, is active exactly while the toggle is on.
  explicit Toggle(Ref<Node> mark = nullptr, bool isOn = false) : mark(mark), isOn(isOn) {}

  bool IsOn() const { return isOn; }
  void SetOn(bool on);
  /// Raises `onStateChanged` alone, so that the look follows.
  void SetOnWithoutNotify(bool on);

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnWake() override;

 private:
  Ref<Node> mark;
  bool isOn;
};

}  // namespace peel
