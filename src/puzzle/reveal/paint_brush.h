#pragma once

#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace peel {

class ParticleSystem;

/// The look of the finale's brush, whose tip is on its node, and the sparkles that trail it.
class PaintBrush : public Component {
 public:
  /// Pops in.
  void Show();
  /// Vanishes; its sparkles run their course.
  void Hide();
  /// Added to its picture: black leaves it as it is.
  void SetColor(Color color) { picture->OwnMaterial()->SetColor("_OverlayColor", color); }

 private:
  void OnWake() override;

  Ref<Node> body;
  Ref<SpriteRenderer> picture;
  Ref<ParticleSystem> trail;
  Sequence pop;
};

}  // namespace peel
