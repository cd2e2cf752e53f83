/*
 * Moves a fill line up a group of backgrounds over time. AnimateFill turns elapsed time into
 * bgRevealAmount, a share of the first background's height, and ShowSweep turns that into a world
 * position for the sparkles and a separate fill for each background. The group has to be set up
 * before AnimateFill starts, and callers can watch the shared amount through
 * IsAllBackgroundRevealed.
 */
#include "puzzle/reveal/reveal_controller.h"

#include "core/animation/tween_shortcuts.h"
#include "engine/base/clock.h"
#include "engine/render/particles/particle_presets.h"
#include "engine/render/particles/particle_system.h"
#include "puzzle/board/background.h"
#include "puzzle/board/board_look.h"
#include "puzzle/board/book.h"

namespace peel {
namespace {

constexpr float SparkleScaleSeconds = 0.2f;

ParticleSettings SweepSparkles(float width) {
  constexpr float BandHeight = 0.3f;
  constexpr float SparkleSize = 0.5f;
  constexpr float SparklesPerUnitAndSecond = 16;
  ParticleSettings band = particle_presets::Twinkle({width, BandHeight}, SparkleSize);
  band.shape = EmitterShape::Box;
  // The rate follows the width to keep the density even: a band 5 units wide emits 80 sparkles a
  // second.
  band.rate = SparklesPerUnitAndSecond * width;
  band.lifetime = {0.25f, 0.5f};
  band.growIn = 0.15f;
  band.staysInWorld = true;
  return band;
}

}  // namespace

void RevealController::SetupRevealController(const Book& book) {
  SetupRevealControllerBasedOnBackgrounds(book.backgrounds);
}

void RevealController::SetupRevealControllerBasedOnBackgrounds(std::vector<Ref<Background>> group) {
  backgrounds = std::move(group);
}

Routine RevealController::AnimateFill(MaskInteraction maskInteraction, float duration,
                                      float shapeScaleX) {
  const Ref<Node> sparkles = AddSparkles(maskInteraction, shapeScaleX).GetNode();
  TweenShortcuts::ScaleIn(sparkles, SparkleScaleSeconds);
  float elapsed = 0;
  // The body runs at least once and ends on exactly 1. A duration of 0 therefore fills everything
  // in the first step, without dividing by zero.
  do {
    elapsed += Clock::Get().DeltaTime();
    bgRevealAmount = elapsed < duration ? elapsed / duration : 1;
    ShowSweep(*sparkles);
    co_await NextFrame();
  } while (elapsed < duration);
  TweenShortcuts::ScaleOut(sparkles, SparkleScaleSeconds).OnComplete([sparkles] {
    sparkles->Destroy();
  });
}

ParticleSystem& RevealController::AddSparkles(MaskInteraction maskInteraction, float shapeScaleX) {
  // An empty group throws here, before ShowSweep can call front() on it.
  const float fullWidth = backgrounds.at(0)->GetSpriteRenderer().Size().x;
  const float width = shapeScaleX == FullWidth ? fullWidth : std::min(shapeScaleX, fullWidth);
  auto& sparkles = GetNode()
                       .AddChild("sweepSparkles")
                       .Add<ParticleSystem>(SweepSparkles(width), BoardOrder::SweepSparkles);
  sparkles.SetSortingLayer(SortingLayer::NestedBook);
  sparkles.SetMaskInteraction(maskInteraction);
  return sparkles;
}

// Every background is coloured up to the same line, wherever it lies and however tall it is.
void RevealController::ShowSweep(Node& sparkles) {
  const Vec2 line =
      backgrounds.front()->GetSpriteRenderer().Bounds().PointAt({0.5f, bgRevealAmount});
  sparkles.SetWorldPosition(line);
  // At the end everything is filled outright, including a background that reaches above the top of
  // the first.
  if (IsAllBackgroundRevealed()) return InstantFill();
  for (const Ref<Background>& background : backgrounds) {
    const Rect bounds = background->GetSpriteRenderer().Bounds();
    // If the first background spans y 0 to 10 and this one 2 to 4, an amount of 0.3 puts the line
    // at 3 and fills this one by 0.5.
    background->UpdateMaterial(InverseLerp(bounds.min.y, bounds.max.y, line.y));
  }
}

void RevealController::InstantFill() {
  for (const Ref<Background>& background : backgrounds) background->UpdateMaterial(1);
}

}  // namespace peel
