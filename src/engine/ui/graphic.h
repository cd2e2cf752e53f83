#pragma once

#include <optional>

#include "engine/base/color.h"
#include "engine/render/material.h"
#include "engine/scene/node.h"

namespace peel {

class DrawList;

/// Something that a canvas draws in its node's rectangle, in tree order, and that can take touches.
class Graphic : public Component {
 public:
  Graphic* AsGraphic() override { return this; }

  /// Emits its geometry in its node's space; the clip and the groups' alpha are already set.
  /// It must not change the scene.
  virtual void Draw(DrawList& list) = 0;

  /// A rectangle in its node's space that holds all it draws. It is skipped while that is out of
  /// sight; with none it never is.
  virtual std::optional<Rect> LocalBounds() const { return GetNode().LocalRect(); }

  Color GetColor() const { return color; }
  void SetColor(Color newColor) { color = newColor; }
  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  /// Null is the default material.
  const MaterialPtr& GetMaterial() const { return material; }
  void SetMaterial(MaterialPtr newMaterial) { material = std::move(newMaterial); }

  /// Whether touches stop here. A transparent graphic stops them as well as any other.
  bool IsRaycastTarget() const { return isRaycastTarget; }
  void SetRaycastTarget(bool isTarget) { isRaycastTarget = isTarget; }
  /// Takes touches this far beyond each side of its rectangle.
  void SetTouchPadding(Vec2 padding) { touchPadding = padding; }
  /// Takes touches over at least this size in its canvas's units, however small its picture and
  /// however far its parents scale it down.
  void SetMinTouchSize(Vec2 size) { minTouchSize = size; }
  /// The point of its rectangle, as fractions of its sides, that stays put where the least touch
  /// size enlarges it: the middle unless set. (0.5, 0) keeps its bottom edge, so that the area
  /// grows upwards only, away from a neighbour just below.
  void SetTouchPivot(Vec2 pivot) { touchPivot = pivot; }

  /// Where it takes touches, in its node's space; `scale` is how large one of its node's units is
  /// in its canvas's.
  Rect TouchRect(Vec2 scale = Vec2(1)) const {
    const Rect padded = GetNode().LocalRect().Expanded(touchPadding);
    const Vec2 size = Max(padded.Size(), minTouchSize / scale);
    return Rect::FromCorner(padded.PointAt(touchPivot) - size * touchPivot, size);
  }

 private:
  Color color;
  MaterialPtr material;
  Vec2 touchPadding{0};
  Vec2 minTouchSize{0};
  Vec2 touchPivot{0.5f};
  bool isRaycastTarget = true;
};

/// Draws nothing, but catches or blocks the touches over its rectangle.
class Touchable : public Graphic {
 public:
  void Draw(DrawList&) override {}
};

}  // namespace peel
