#pragma once

#include "engine/scene/node.h"

namespace peel {

/// Moves its node to a fixed place in its siblings' drawing order when it wakes.
class UIOrder : public Component {
 public:
  explicit UIOrder(int index) : index(index) {}

 protected:
  void OnWake() override { GetNode().SetSiblingIndex(index); }

 private:
  int index;
};

}  // namespace peel
