/*
 * Takes a sprite from the pool and chains its stages through completion callbacks: a hop to a
 * random point near the origin, a flight along the curve, then the return to the pool. The pop-up
 * runs alongside the hop.
 */
#include "core/effects/spawn_follow_curve_controller.h"

#include "core/framework/spawner.h"
#include "engine/base/random.h"

namespace peel {

Vec2 SpawnFollowCurveController::GetRandomCirclePositionFrom(Vec2 position) const {
  return position + circleRadius * Random::Shared().InsideUnitCircle();
}

void SpawnFollowCurveController::SpawnAndMove(SpritePtr sprite, Vec2 originPosition,
                                              Vec2 targetPosition, int order,
                                              Callback<> onComplete) {
  constexpr const char* PoolId = "SpawnFollowCurve";
  SpawnFollowCurve* flyer = Spawner::Default()
                                ->AddPool(PoolId, piece)
                                .Spawn<SpawnFollowCurve>(PoolId, originPosition)
                                .Get();
  // The hop ends and the curve begins at this same point, so the piece does not jump between them.
  const Vec2 start = GetRandomCirclePositionFrom(originPosition);

  // A piece belongs to the pool and can outlive this controller, so it takes its whole plan along.
  const auto fly = [flyer, onComplete, path = curve.GeneratePositions(start, targetPosition),
                    speed = moveToTargetSpeed, delay = delayEffect * static_cast<float>(order)] {
    // With the default delayEffect, order 2 waits 0.3 seconds after its hop.
    flyer->MoveAlong(path, speed, delay, {flyer, [=] { flyer->Hide(onComplete); }});
  };
  flyer->SetOrderOffset(order);
  flyer->Show(std::move(sprite));
  flyer->MoveTo(start, moveToStartDuration, {flyer, fly});
}

}  // namespace peel
