/*
 * Grows a blob by its speed in each frame until it reaches its limit.
 */
#include "puzzle/reveal/paint.h"

#include "engine/base/clock.h"
#include "engine/tween/tween_graphics.h"

namespace peel {

Paint::Paint(SpritePtr shape, Camera& maskCamera)
    : SpriteRenderer(std::move(shape)), maskCamera(maskCamera) {}

void Paint::FadeOut(float fadeDuration) { TweenFade(*this, 0, fadeDuration); }

void Paint::Update() {
  const float scale = GetNode().Scale().x;
  // NoLimit is -1 and has to be tested first, or a scale of 0 would already be over the limit. The
  // last step may overshoot; the next frame sets the scale back to the limit.
  if (maxScale == NoLimit || scale < maxScale) {
    SetScale(scale + speed * Clock::Get().DeltaTime());
  } else if (scale > maxScale) {
    SetMaxScaleInstantly();
  }
}

}  // namespace peel
