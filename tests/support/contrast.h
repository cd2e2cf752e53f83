#pragma once

#include <algorithm>
#include <cmath>

#include "engine/base/color.h"

namespace peel {

/// How far two colours stand apart to the eye, from 1 (alike) to 21 (black on white). Small text
/// needs 4.5 against what it stands on.
inline float ContrastRatio(Color a, Color b) {
  const auto luminance = [](Color color) {
    const auto linear = [](float c) {
      return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
  };
  const float first = luminance(a), second = luminance(b);
  return (std::max(first, second) + 0.05f) / (std::min(first, second) + 0.05f);
}

}  // namespace peel
