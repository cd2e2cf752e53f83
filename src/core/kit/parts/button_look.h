#pragma once

#include "engine/scene/node.h"

namespace peel {
class Button;
}

namespace peel::ui {

class Chunk;

/// Squashes a button while it is pressed, and greys its Chunk while it is switched off. It scales
/// `body` and never the button's own node, which belongs to the screen's animations.
class ButtonLook : public Component {
 public:
  explicit ButtonLook(Ref<Node> body) : body(body), restScale(body->Scale()) {}

  /// For a button that is to keep its colours while it is switched off.
  void SetGreysOut(bool greys) { greysOut = greys; }

 protected:
  void OnWake() override;
  void OnDisable() override;

 private:
  void Update() override;
  void Squash(float amount);

  Ref<Node> body;
  Vec2 restScale;
  Ref<Button> button;
  Ref<Chunk> chunk;
  bool greysOut = true;
  float squash = 0;
  float secondsOff = 0;
};

}  // namespace peel::ui
