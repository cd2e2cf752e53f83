#pragma once

#include <functional>

#include "engine/tween/tween.h"

namespace peel {

/// Something that a tween can move. The two functions are only called while `target` lives.
struct TweenProperty {
  Ref<Object> target;
  std::function<TweenedValue()> get;
  std::function<void(TweenedValue)> set;
  /// When set, only this lane moves (as a number), and the others are left as they are.
  int lane = -1;
};

/// The property behind a getter and setter: `PropertyOf(image, &Image::Fill, &Image::SetFill)`.
template <class T, class Getter, class Setter>
TweenProperty PropertyOf(T& object, Getter get, Setter set) {
  using Value = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
  return {object, [&object, get] { return TweenedValue(std::invoke(get, object)); },
          [&object, set](TweenedValue value) { std::invoke(set, object, value.As<Value>()); }};
}

/// One lane of a property, leaving the others free: 0 and 1 are x and y.
TweenProperty AxisOf(TweenProperty property, int axis);

/// The route of a tween that does not go straight: its value at `progress`, from 0 to 1.
using TweenShape =
    std::function<Vec4(const Vec4& start, const Vec4& end, float progress, const Easing& easing)>;

/// The point `amount` of the way from `a` to `b`; exactly `a` at 0 and `b` at 1.
inline Vec4 Blend(const Vec4& a, const Vec4& b, float amount) {
  return a * (1 - amount) + b * amount;
}

/// Starts a tween of any property. Everything in `tweens.h` is made with it.
Tween StartTween(TweenProperty property, TweenedValue end, float seconds, TweenShape shape = {});

}  // namespace peel
