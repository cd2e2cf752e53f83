#pragma once

#include "engine/base/callback.h"
#include "engine/scene/component.h"

namespace peel {

class SpriteRenderer;

/// The pooled cross of a wrong drop: it pops in, lingers, fades and goes back to its pool.
class XMark : public Component {
 public:
  explicit XMark(Ref<SpriteRenderer> sprite) : sprite(sprite) {}

  /// Told when it has gone back by itself.
  Callback<Node&> onGone;

 protected:
  void OnEnable() override;

 private:
  Routine LifeRoutine();

  Ref<SpriteRenderer> sprite;
};

}  // namespace peel
