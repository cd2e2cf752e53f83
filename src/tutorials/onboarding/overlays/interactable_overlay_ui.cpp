#include "tutorials/onboarding/overlays/interactable_overlay_ui.h"

#include <algorithm>

#include "core/animation/tween_shortcuts.h"
#include "core/effects/image_shine_effect.h"
#include "engine/routine/waits.h"
#include "engine/tween/tween_graphics.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"

namespace peel {
namespace {

constexpr float FadeSeconds = 0.15f;
constexpr int HiddenSortingOrder = 2;
constexpr float StickerDelay = 0.15f;
constexpr float BubbleDelay = 0.35f;
constexpr float PopInSeconds = 0.25f;
/// Between the target and the words, as a share of the target's height.
constexpr float ClearGap = 0.15f;

}  // namespace

void InteractableOverlayUI::OnWake() {
  view.buttonOverlay->onClick.Connect(this, [this] {
    onButtonOverlayClicked.Raise();
    Hide();
  });
  view.buttonOverlay->SetInteractable(false);
  view.canvas->SetSortingOrder(HiddenSortingOrder);
  CanvasGroup& group = *view.canvasGroup;
  group.SetInteractable(false);
  group.SetBlocksRaycasts(false);
  group.SetAlpha(0);
  group.SetActive(false);
}

bool InteractableOverlayUI::Interactable() const { return view.buttonOverlay->Interactable(); }

void InteractableOverlayUI::SetInteractable(bool value) {
  interactable = value;
  view.buttonOverlay->SetInteractable(value);
}

void InteractableOverlayUI::StopFades() {
  // The delayed moment that opens it to touches is one of its own tweens too.
  KillOwnTweens(this);
  KillOwnTweens(view.canvasGroup);
  release.Stop();
}

Tween InteractableOverlayUI::Show() {
  StopFades();
  isShowing = true;
  // Everything else is under it from now on. Only its own button waits until it has come up, so
  // that the tap that opened it cannot close it.
  CanvasGroup& group = *view.canvasGroup;
  group.SetBlocksRaycasts(true);
  group.SetActive(true);
  DelayedCall(this, FadeSeconds, [this] {
    view.canvasGroup->SetInteractable(true);
    view.buttonOverlay->SetInteractable(interactable);
  });
  return TweenFade(view.canvasGroup, 1, FadeSeconds).Unscaled();
}

void InteractableOverlayUI::Hide() {
  view.buttonOverlay->SetInteractable(false);
  StopFades();
  TweenFade(view.canvasGroup, 0, FadeSeconds).Unscaled().OnComplete([this] { Hidden(); });
}

void InteractableOverlayUI::InstantHide() {
  view.buttonOverlay->SetInteractable(false);
  StopFades();
  view.canvasGroup->SetAlpha(0);
  Hidden();
}

void InteractableOverlayUI::Hidden() {
  // Steps go on at `onHide` in their next frame, with another message, the hand or the menu set
  // free: until then it still catches every touch, unseen, so none slips through between the two.
  if (IsActiveInHierarchy()) {
    release = StartRoutine(ReleaseRoutine());
  } else {
    view.canvasGroup->SetActive(false);
  }
  onHide.Raise();
  isShowing = false;
}

// A routine ends with its node: the hidden overlay must not come back as an unseen wall.
void InteractableOverlayUI::OnDisable() {
  if (!isShowing && view.canvasGroup) view.canvasGroup->SetActive(false);
}

Routine InteractableOverlayUI::ReleaseRoutine() {
  co_await NextFrame();
  view.canvasGroup->SetInteractable(false);
  view.canvasGroup->SetActive(false);
}

void StickerOverlayUI::OnWake() {
  InteractableOverlayUI::OnWake();
  HideParts();
}

void StickerOverlayUI::OnDestroy() {
  if (parts.imageShineEffect) parts.imageShineEffect->Stop();
}

void StickerOverlayUI::HideParts() const {
  for (const Ref<Node>& part : {parts.goSticker, parts.goBubble}) {
    KillTweens(part);
    part->SetActive(false);
  }
}

void StickerOverlayUI::KeepClearOf(const Node& target) {
  Node& content = *parts.content;
  const Rect room = content.Parent()->WorldRect();
  const Rect aim = target.WorldRect();
  if (room.IsEmpty()) return;
  const float gap = aim.Height() * ClearGap;
  // Below a target in the upper half, above one in the lower half.
  const bool isBelow = aim.Center().y > room.Center().y;
  const float height = content.Size().y;
  float edge = isBelow ? aim.min.y - gap : aim.max.y + gap;
  edge = isBelow ? std::max(edge, room.min.y + height) : std::min(edge, room.max.y - height);
  const float share = std::clamp((edge - room.min.y) / room.Height(), 0.0f, 1.0f);
  content.SetAnchors({0.5f, share}, {0.5f, share});
  content.SetPivot({0.5f, isBelow ? 1.0f : 0.0f});
  content.SetAnchoredPosition(Vec2(0));
}

Tween StickerOverlayUI::Show() {
  HideParts();
  InteractableOverlayUI::Show();
  if (parts.imageShineEffect) parts.imageShineEffect->Play();
  TweenShortcuts::ScaleIn(parts.goSticker, PopInSeconds).Delay(StickerDelay);
  return TweenShortcuts::ScaleIn(parts.goBubble, PopInSeconds).Delay(BubbleDelay);
}

}  // namespace peel
