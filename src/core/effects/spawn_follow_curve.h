#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/base/callback.h"
#include "engine/scene/templates.h"
#include "engine/tween/tween.h"

namespace peel {

class SpriteRenderer;

/// A pooled sprite of the world that pops up, may turn into another picture, and flies away.
class SpawnFollowCurve : public Component {
 public:
  /// A piece that shows `sprite`, drawn at that order.
  static Template Recipe(SpritePtr sprite, int sortingOrder);

  /// The renderer is on a child node.
  explicit SpawnFollowCurve(Ref<SpriteRenderer> spriteRenderer) : spriteRenderer(spriteRenderer) {}

  SpriteRenderer& GetSpriteRenderer() const;
  /// Draws it this far above its template's order.
  void SetOrderOffset(int offset);

  /// Scales in. Given `nextSprite`, it then flashes white, shrinks, shakes and pops back as that.
  void Show(SpritePtr nextSprite);
  /// Goes back to the default spawner's pool.
  void Hide(Callback<> onComplete = {});
  void MoveTo(Vec2 targetPosition, float duration, Callback<> onComplete = {});
  /// At a `speed` of 1 it takes a quarter of a second for each unit between the path's ends.
  void MoveAlong(std::vector<Vec2> path, float speed, float delay, Callback<> onComplete = {});

  float showDuration = 0.25f;

 private:
  void OnWake() override;
  void AddTransformation(SpritePtr nextSprite);

  Ref<SpriteRenderer> spriteRenderer;
  SpritePtr originalSprite;
  int originalOrder = 0;
  Sequence sequence;
};

}  // namespace peel
