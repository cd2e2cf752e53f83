/*
 * Drives one property from its start to its end: progress passes through the shape, or through
 * easing and a blend, and `Read` and `Write` hide whether the whole property or a single lane is
 * tweened.
 */
#include "engine/tween/value_timeline.h"

namespace peel {

// The base is built first, so `property.target` is read before the property is moved from.
ValueTimeline::ValueTimeline(TweenProperty property, Vec4 end, float duration, TweenShape shape)
    : Timeline(property.target, duration, Ease::OutQuad),
      property(std::move(property)),
      shape(std::move(shape)),
      end(end) {}

void ValueTimeline::SetFrom(Vec4 value) {
  start = value;
  Write(value);
}

void ValueTimeline::Retarget(Vec4 value) {
  start = Read();
  end = value;
  // The new end is absolute; left relative, it would be added to the start.
  relative = false;
  ResetElapsed();
}

void ValueTimeline::Begin() {
  if (!start) start = Read();
}

void ValueTimeline::ShowLoop(double time) {
  // A zero duration shows the end at once instead of dividing by zero.
  Show(duration > 0 ? static_cast<float>(time / duration) : 1);
}

void ValueTimeline::Show(float progress) {
  // A start callback may rewind or complete the tween before it has begun.
  Begin();
  const Vec4 to = relative ? *start + end : end;
  Write(shape ? shape(*start, to, progress, settings.easing)
              : Blend(*start, to, settings.easing(progress)));
}

Vec4 ValueTimeline::Read() const {
  const Vec4 whole = property.get().lanes;
  return property.lane < 0 ? whole : Vec4(whole[property.lane]);
}

void ValueTimeline::Write(Vec4 value) {
  if (property.lane < 0) return property.set(value);
  // Read afresh, so the other lanes keep what other tweens wrote.
  TweenedValue whole = property.get();
  whole.lanes[property.lane] = value.x;
  property.set(whole);
}

}  // namespace peel
