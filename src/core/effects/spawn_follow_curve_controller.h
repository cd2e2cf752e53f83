#pragma once

#include "core/animation/curve.h"
#include "core/effects/spawn_follow_curve.h"
#include "core/framework/scene_singleton.h"

namespace peel {

/// Pops sprites up at a point of the world and flies each along an arc to a target.
class SpawnFollowCurveController : public SceneSingleton<SpawnFollowCurveController> {
 public:
  /// See SpawnFollowCurve::Recipe.
  explicit SpawnFollowCurveController(Template piece) : piece(std::move(piece)) {}

  /// Pieces of a higher `order` leave later, and are drawn above the others.
  void SpawnAndMove(SpritePtr sprite, Vec2 originPosition, Vec2 targetPosition, int order,
                    Callback<> onComplete = {});
  Vec2 GetRandomCirclePositionFrom(Vec2 position) const;

  float circleRadius = 1;
  float moveToStartDuration = 0.25f;
  float moveToTargetSpeed = 1;
  /// Between one order and the next.
  float delayEffect = 0.15f;
  Curve curve;

 private:
  Template piece;
};

}  // namespace peel
