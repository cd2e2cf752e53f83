#pragma once

#include "engine/scene/component.h"
#include "engine/tween/animation_curve.h"

namespace peel {

/// Bends the text beside it along a curve.
class WarpText : public Component {
 public:
  /// The curve runs from 0 to 1 over the text's width. A value of 1 raises a character by ten
  /// times `curveScale`.
  explicit WarpText(float curveScale = 5, AnimationCurve vertexCurve = Arch())
      : vertexCurve(std::move(vertexCurve)), height(curveScale * 10) {}

  /// Rises from 0 to 1 in the middle, and falls again.
  static AnimationCurve Arch();

  /// The bend lasts until the text or its box changes.
  void Warp();
  bool HasWarped() const { return hasWarped; }

 private:
  AnimationCurve vertexCurve;
  float height;
  bool hasWarped = false;
};

}  // namespace peel
