#pragma once

#include "core/kit/element.h"

namespace peel::ui {

/// Shrinks a node evenly until it fits into `room`. One that fits already is shown at full size.
inline void ScaleDownToFit(Node& node, Vec2 room) {
  const Vec2 size = node.Size();
  node.SetScale(1 / std::max({1.0f, size.x / room.x, size.y / room.y}));
}

/// Scales its node's first child, which keeps its own size, to fit the node's rectangle.
class ScaleToFit : public Component {
 public:
  explicit ScaleToFit(float maxScale) : maxScale(maxScale) {}

 private:
  void OnEnable() override { OnRectChanged(); }
  void OnRectChanged() override {
    Node& body = GetNode().Child(0);
    const Vec2 room = GetNode().Size() / body.Size();
    body.SetScale(Clamp(std::min(room.x, room.y), 0.0f, maxScale));
  }

  float maxScale;
};

/// `body`, drawn for that size, in an element of the same size that may be given any other.
inline Element Fitted(Vec2 size, const Element& body, float maxScale = 10) {
  return Element("fitted").With(body.Size(size)).Size(size).Add<ScaleToFit>(maxScale);
}

}  // namespace peel::ui
