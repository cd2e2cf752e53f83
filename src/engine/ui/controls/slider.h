#pragma once

#include "engine/ui/controls/control.h"

namespace peel {

/// A value in a range, set by dragging along the track; switched off, it is a progress bar.
class Slider : public Control, public DragHandler {
 public:
  Signal<float> onValueChanged;

  /// `fill` is stretched over its parent up to the value (or filled, if it is a filled image), and
  /// `handle` is anchored there in its own. Either may be empty. It grows rightward or upward.
  explicit Slider(Ref<Node> fill = nullptr, Ref<Node> handle = nullptr, bool isVertical = false)
      : fill(fill), handle(handle), axis(isVertical ? 1 : 0) {}

  float Value() const { return value; }
  void SetValue(float newValue);
  void SetValueWithoutNotify(float newValue);
  /// From 0 at the minimum to 1 at the maximum.
  float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }

  float MinValue() const { return minValue; }
  float MaxValue() const { return maxValue; }
  void SetRange(float min, float max);
  void SetWholeNumbers(bool whole);

  void OnPointerDown(const PointerEvent& event) override;
  bool WantsDrag(const PointerEvent&) const override { return IsInteractable(); }
  void OnDrag(const PointerEvent& event) override;

 protected:
  void OnWake() override { ShowValue(); }

 private:
  void ShowValue();

  Ref<Node> fill;
  Ref<Node> handle;
  int axis;
  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
};

}  // namespace peel
