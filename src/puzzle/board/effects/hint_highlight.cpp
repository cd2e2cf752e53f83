/*
 * Pulses a highlight material on a picture by driving its _Remap value up and down in turns while
 * the component is enabled.
 */
#include "puzzle/board/effects/hint_highlight.h"

#include "core/animation/easing_utils.h"
#include "engine/base/clock.h"

namespace peel {
namespace {

constexpr float HalfPeriod = 0.7f;

}  // namespace

HintHighlight::HintHighlight(SpriteRenderer& picture, Color color) : picture(picture) {
  material->SetColor("_HighlightColor", color);
}

void HintHighlight::Play() {
  time = 0;
  isFalling = false;
  SetEnabled(true);
  Show();
}

void HintHighlight::Stop() {
  SetEnabled(false);
  // The material is cleared only if it is still this one, so one set by other code in the meantime
  // stays.
  if (picture->SharedMaterial() == material) picture->SetMaterial(nullptr);
}

void HintHighlight::Update() {
  time += Clock::Get().DeltaTime();
  Show();
  // Show has already run, so the end value is drawn before the direction flips.
  if (time < HalfPeriod) return;
  time = 0;
  isFalling = !isFalling;
}

void HintHighlight::Show() {
  const float progress = time / HalfPeriod;
  material->SetFloat("_Remap", isFalling ? EasingUtils::EaseInQuad(1, 0, progress)
                                         : EasingUtils::EaseInOutSine(0, 1, progress));
  picture->SetMaterial(material);
}

}  // namespace peel
