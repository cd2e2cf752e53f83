#include "puzzle/reveal/custom_nested_complete_controller.h"

#include "engine/tween/tweens.h"
#include "puzzle/board/board_host.h"

namespace peel {
namespace {

constexpr float InitialScale = 2;
constexpr float TargetScale = 1;
constexpr float ScaleSeconds = 1;

}  // namespace

void CustomNestedCompleteController::OnStart() {
  spriteRenderer->SetActive(false);
  // Several books may have a stamp; the completed one is the one that is open.
  BoardHost::Get().onCustomNestedBookComplete.Connect(this, [this] {
    if (IsActiveInHierarchy()) CustomNestedCompleteAnimation();
  });
}

void CustomNestedCompleteController::CustomNestedCompleteAnimation() {
  TweenScale(spriteRenderer, TargetScale, ScaleSeconds)
      .From(InitialScale)
      .Unscaled()
      .ShowOnStart(spriteRenderer);
}

}  // namespace peel
