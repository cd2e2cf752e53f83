/*
 * Keeps a value within a range and mirrors it on the fill and the handle. A press and a drag both
 * go through OnDrag, which turns the pointer's place on the track into a value. Every change of
 * the value passes through SetValueWithoutNotify, so limits, rounding and looks stay in step.
 */
#include "engine/ui/controls/slider.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace peel {

void Slider::SetValue(float newValue) {
  const float before = value;
  SetValueWithoutNotify(newValue);
  if (value != before) onValueChanged.Raise(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
  // NaN compares false with everything, so clamping cannot be relied on to remove it.
  if (std::isnan(newValue)) newValue = minValue;
  value = Clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
  ShowValue();
}

void Slider::SetRange(float min, float max) {
  minValue = min;
  maxValue = max;
  SetValue(value);
}

void Slider::SetWholeNumbers(bool whole) {
  wholeNumbers = whole;
  SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Control::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  const Node& track = handle ? *handle->Parent() : GetNode();
  const Rect rect = track.LocalRect();
  const float at = ScreenToLocal(track, event.position)[axis];
  // On a track from -100 to 100 with a range of 0 to 10, a pointer at 50 gives 0.75 and so 7.5, or
  // 8 in whole numbers.
  SetValue(Lerp(minValue, maxValue, InverseLerp(rect.min[axis], rect.max[axis], at)));
}

void Slider::ShowValue() {
  const float share = NormalizedValue();
  if (Image* image = fill ? fill->Find<Image>() : nullptr;
      image && image->Type() == ImageType::Filled) {
    image->SetFillAmount(share);
  } else if (fill) {
    Vec2 end(1);
    end[axis] = share;
    fill->SetAnchors(Vec2(0), end);
  }
  if (handle) {
    Anchoring anchoring = handle->GetAnchoring();
    anchoring.anchorMin[axis] = anchoring.anchorMax[axis] = share;
    handle->SetAnchoring(anchoring);
  }
}

}  // namespace peel
