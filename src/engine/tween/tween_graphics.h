#pragma once

#include "engine/tween/tweens.h"

// Tweens of how something looks. Each takes a component, a pointer or a handle to one, and belongs
// to that component: `KillOwnTweens(image)` stops it, `KillTweens(image)` does not.

namespace peel {

/// The opacity of a canvas group, or of anything with a colour.
template <class T>
TweenProperty AlphaOf(T& look) {
  if constexpr (requires { look.GetColor(); }) {
    return PropertyOf(
        look, [](T& each) { return each.GetColor().a; },
        [](T& each, float alpha) { each.SetColor(each.GetColor().WithAlpha(alpha)); });
  } else {
    return PropertyOf(look, &T::Alpha, &T::SetAlpha);
  }
}

/// Fades a sprite, an image, a text or a canvas group.
template <class Look>
Tween TweenFade(Look&& look, float alpha, float seconds) {
  return StartTween(AlphaOf(*Ref(look)), alpha, seconds);
}

/// Tints a sprite, an image or a text.
template <class Look>
Tween TweenColor(Look&& look, Color color, float seconds) {
  using T = std::remove_reference_t<decltype(*Ref(look))>;
  return StartTween(PropertyOf(*Ref(look), &T::GetColor, &T::SetColor), color, seconds);
}

/// Fills or empties a filled image.
template <class Look>
Tween TweenFill(Look&& image, float amount, float seconds) {
  using T = std::remove_reference_t<decltype(*Ref(image))>;
  return StartTween(PropertyOf(*Ref(image), &T::FillAmount, &T::SetFillAmount), amount, seconds);
}

}  // namespace peel
