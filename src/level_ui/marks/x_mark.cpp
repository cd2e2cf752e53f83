#include "level_ui/marks/x_mark.h"

#include "core/animation/tween_shortcuts.h"
#include "core/framework/spawner.h"
#include "engine/render/sprite_renderer.h"

namespace peel {
namespace {

constexpr float PopSeconds = 0.25f;
constexpr float UnspawnDelay = 3;
constexpr float FadeSeconds = 0.25f;

}  // namespace

void XMark::OnEnable() {
  KillOwnTweens(sprite);
  sprite->SetColor(Color::White());
  // The picture pops rather than the mark, whose scale suits the camera's zoom.
  TweenShortcuts::ScaleIn(sprite, PopSeconds);
  StartRoutine(LifeRoutine());
}

Routine XMark::LifeRoutine() {
  co_await WaitSeconds(UnspawnDelay);
  co_await TweenFade(sprite, 0, FadeSeconds).Ease(Ease::OutQuint).Unscaled();
  onGone(GetNode());
  Spawner::Default()->Unspawn(*this);
}

}  // namespace peel
