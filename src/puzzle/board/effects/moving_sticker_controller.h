#pragma once

#include "engine/scene/node.h"

namespace peel {

/// On a slot that travels to a second place on its page once it is filled.
class MovingStickerController : public Component {
 public:
  explicit MovingStickerController(Vec2 target) : movingTargetPosition(target) {}

  void MoveToAnotherPlaceDirectly() { GetNode().SetLocalPosition(movingTargetPosition); }
  void MoveToAnotherPlaceWithDelay();

 private:
  Vec2 movingTargetPosition;
};

}  // namespace peel
