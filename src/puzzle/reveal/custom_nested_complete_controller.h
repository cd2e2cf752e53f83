#pragma once

#include "engine/render/sprite_renderer.h"

namespace peel {

/// On a nested book that is stamped with a picture when it is completed.
class CustomNestedCompleteController : public Component {
 public:
  explicit CustomNestedCompleteController(SpriteRenderer& stamp) : spriteRenderer(stamp) {}

  void CustomNestedCompleteAnimation();

 private:
  void OnStart() override;

  Ref<SpriteRenderer> spriteRenderer;
};

}  // namespace peel
