/*
 * Plays the stages in the life of a pooled sprite. Show resets what the last use left behind and
 * builds one sequence for the pop-up and the optional change of picture, while MoveTo and
 * MoveAlong tween the piece separately, so that it can travel while it changes. Hide ends a use
 * and hands the piece back to the pool.
 */
#include "core/effects/spawn_follow_curve.h"

#include "core/animation/tween_shortcuts.h"
#include "core/framework/spawner.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_material.h"

namespace peel {

Template SpawnFollowCurve::Recipe(SpritePtr sprite, int sortingOrder) {
  return [sprite = std::move(sprite), sortingOrder](Node& node) {
    node.Add<SpawnFollowCurve>(node.AddChild("sprite").Add<SpriteRenderer>(sprite, sortingOrder));
  };
}

void SpawnFollowCurve::OnWake() {
  // Kept from the template, because a piece is reused and each use starts again from this picture
  // and order.
  originalSprite = spriteRenderer->GetSprite();
  originalOrder = spriteRenderer->SortingOrder();
  spriteRenderer->SetActive(false);
}

SpriteRenderer& SpawnFollowCurve::GetSpriteRenderer() const { return *spriteRenderer; }

void SpawnFollowCurve::SetOrderOffset(int offset) {
  spriteRenderer->SetSortingOrder(SaturatingAdd(originalOrder, offset));
}

void SpawnFollowCurve::Show(SpritePtr nextSprite) {
  // Its last use may have ended in the middle of the transformation.
  sequence.Kill();
  GetNode().SetScale(1);
  spriteRenderer->GetNode().SetLocalPosition(Vec2(0));
  // A new material drops the overlay colour that an earlier change of picture may have left.
  spriteRenderer->SetMaterial(Material::Make(Shader::Overlay));
  spriteRenderer->SetSprite(originalSprite);

  sequence = MakeSequence(this).Append(TweenShortcuts::ScaleIn(spriteRenderer, showDuration));
  if (nextSprite) AddTransformation(std::move(nextSprite));
}

void SpawnFollowCurve::AddTransformation(SpritePtr nextSprite) {
  constexpr float WindUpSeconds = 0.25f;
  // With the default showDuration of 0.25, the wind-up runs from 0.25 to 0.5 seconds and the
  // picture is swapped at 0.75, at full white, so that the swap is covered.
  const float changeTime = showDuration + 0.5f;
  const auto overlay = [this](Color color, float seconds) {
    return TweenMaterialColor(this, spriteRenderer->SharedMaterial(), "_OverlayColor", color,
                              seconds);
  };
  // The picture shakes within the piece, so as not to fight the piece's flight.
  sequence.Insert(showDuration, overlay(Color::White(), WindUpSeconds))
      .Join(TweenScale(this, 0.75f, WindUpSeconds))
      .Join(ShakePosition(spriteRenderer, 0.15f, WindUpSeconds, {.vibrato = 15, .fadeOut = false}))
      .InsertCallback(changeTime, [this, nextSprite] { spriteRenderer->SetSprite(nextSprite); })
      .Insert(changeTime, overlay(Color::Black(), 0.35f))
      .Join(TweenScale(this, 1, 0.3f).Ease(Ease::OutBack, 3));
}

void SpawnFollowCurve::Hide(Callback<> onComplete) {
  sequence.Kill();
  spriteRenderer->SetActive(false);
  // The piece goes back before the caller is told, so a callback that spawns again finds it
  // already returned.
  Spawner::Default()->Unspawn(this);
  onComplete();
}

void SpawnFollowCurve::MoveTo(Vec2 targetPosition, float duration, Callback<> onComplete) {
  TweenMove(this, targetPosition, duration).Ease(Ease::OutSine).OnComplete(std::move(onComplete));
}

void SpawnFollowCurve::MoveAlong(std::vector<Vec2> path, float speed, float delay,
                                 Callback<> onComplete) {
  // Without a path or a positive speed there is no flight, and the caller is told at once.
  if (path.empty() || !(speed > 0)) return onComplete();
  // Measured straight between the ends, not along the curve: 8 units at a speed of 2 take one
  // second.
  const float duration = Distance(path.front(), path.back()) / speed * 0.25f;
  TweenPath(this, std::move(path), duration)
      .Ease(Ease::InCubic)
      .Delay(delay)
      .OnComplete(std::move(onComplete));
}

}  // namespace peel
