#pragma once

#include <functional>
#include <optional>

#include "engine/tween/timeline.h"
#include "engine/tween/tween_property.h"

namespace peel {

/// The timeline of one property.
class ValueTimeline final : public Timeline {
 public:
  ValueTimeline(TweenProperty property, Vec4 end, float duration, TweenShape shape);

  void SetFrom(Vec4 value);
  void SetRelative() { relative = true; }
  void Retarget(Vec4 value);

 private:
  void Begin() override;
  void ShowLoop(double time) override;
  void RewindLoop() override { Show(0); }
  void Show(float progress);
  /// The property's value, or its one lane as a number.
  Vec4 Read() const;
  void Write(Vec4 value);

  TweenProperty property;
  TweenShape shape;
  /// Read when play first starts; loops and restarts come back to it.
  std::optional<Vec4> start;
  Vec4 end;
  bool relative = false;
};

}  // namespace peel
