#include "engine/tween/value_timeline.h"

namespace peel {

ValueTimeline::ValueTimeline(TweenProperty property, Vec4 end, float duration, TweenShape shape)
    : Timeline(property.target, duration, Ease::OutQuad),
      property(std::move(property)),
      shape(std::move(shape)),
      end(end) {}

void ValueTimeline::SetFrom(Vec4 value) {
  start = value;
  property.set(value);
}

void ValueTimeline::Retarget(Vec4 value) {
  start = property.get().lanes;
  end = value;
  relative = false;
  ResetElapsed();
}

void ValueTimeline::Begin() {
  if (!start) start = property.get().lanes;
}

void ValueTimeline::ShowLoop(double time) {
  Show(duration > 0 ? static_cast<float>(time / duration) : 1);
}

void ValueTimeline::Show(float progress) {
  // A start callback may rewind or complete the tween before it has begun.
  Begin();
  const Vec4 to = relative ? *start + end : end;
  property.set(shape ? shape(*start, to, progress, settings.easing)
                     : Blend(*start, to, settings.easing(progress)));
}

}  // namespace peel
