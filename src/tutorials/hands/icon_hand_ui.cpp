/*
 * Builds and drives a dimmer, a ring and a tapping hand, spread over two canvases so that other
 * parts of the interface can be raised between dimmer and hand. The component sits on the hand's
 * zero-sized node, which marks the fingertip, with the picture as a shifted child. AnimateTap runs
 * the poses on one sequence, and each pose also follows the target, if any. Hand, ring and dimmer
 * are shown and hidden separately.
 */
#include "tutorials/hands/icon_hand_ui.h"

#include "core/animation/tween_sequences.h"
#include "core/animation/tween_shortcuts.h"
#include "core/kit/containers.h"
#include "core/kit/pictures.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "tutorials/hands/hand_loop.h"

namespace peel {
namespace {

constexpr float IconHandLoopDuration = 1;
constexpr int HandOrderAboveCanvas = 5;
constexpr float OverlayFadeSeconds = 0.15f;
constexpr float OverlayOpacity = 0.7f;
constexpr float HandSize = 240;
constexpr float CircleSize = 220;

}  // namespace

IconHandUI& IconHandUI::Create(Node& parent, int sortingOrder) {
  using namespace ui;
  View view;
  Ref<Node> hand;
  ScreenCanvas(
      "IconHandUI", sortingOrder,
      {Backdrop(palette::Night.WithAlpha(OverlayOpacity))
           .Name("canvasGroupOverlay")
           .Add<CanvasGroup>()
           .Hidden()
           .Into(view.canvasGroupOverlay),
       Symbol("ring", CircleSize, palette::Gold).Name("iconCircle").Hidden().Into(view.iconCircle),
       Element("hand")
           .Size(0, 0)
           .With(Icon(HandIcon, HandSize)
                     .Name("iconHand")
                     .CenteredAt(anchor::Center, (anchor::Center - HandFingertip) * HandSize)
                     .Hidden()
                     .Into(view.iconHand))
           .Into(hand)})
      .Into(view.canvas)
      .Build(parent);
  view.canvasGroupOverlay->SetAlpha(0);
  // With the overlay at order 2 the hand is at 7, which leaves 3 to 6 for what is raised between
  // them.
  view.canvasIconHand = Canvas::Lift(*hand, sortingOrder + HandOrderAboveCanvas);
  return hand->Add<IconHandUI>(view);
}

void IconHandUI::SetSortingOrder(int order) {
  view.canvas->SetSortingOrder(order);
  view.canvasIconHand->SetSortingOrder(order + HandOrderAboveCanvas);
}

void IconHandUI::SetPosition(Vec2 position) {
  GetNode().SetWorldPosition(position);
  // The ring is not below the hand's node, so it has to be moved as well, and it keeps its size
  // while the hand scales.
  view.iconCircle->GetNode().SetWorldPosition(position);
}

void IconHandUI::SetTarget(Ref<Node> newTarget) {
  target = newTarget;
  FollowTarget();
}

void IconHandUI::FollowTarget() {
  if (target) SetPosition(view.canvas->ScreenToWorld(LocalToScreen(*target, Vec2(0))));
}

void IconHandUI::AnimateTap() {
  // A running loop is left alone, so repeated calls do not make it jump. A new target is picked up
  // at its next pose anyway.
  if (sequencePlaceSticker) return;
  view.iconHand->SetActive(true);
  HandLoop::Tap(IconHandLoopDuration).Play(sequencePlaceSticker, this, [this](HandPose pose) {
    FollowTarget();
    GetNode().SetScale(pose.scale);
    view.iconHand->SetAlpha(pose.alpha);
  });
}

void IconHandUI::Hide() {
  view.iconHand->SetActive(false);
  TweenSequences::Clear(sequencePlaceSticker);
}

void IconHandUI::ShowInvisibleOverlay() {
  KillOwnTweens(view.canvasGroupOverlay);
  // Alpha 0 but active: the overlay is there for touches without being seen. A fade still running
  // would change the alpha again, hence the kill before.
  view.canvasGroupOverlay->SetAlpha(0);
  view.canvasGroupOverlay->SetActive(true);
}

Tween IconHandUI::ShowOverlay() {
  KillOwnTweens(view.canvasGroupOverlay);
  // Fades the group to 1, not to OverlayOpacity: the 0.7 is already in the backdrop's colour.
  return TweenFade(view.canvasGroupOverlay, 1, OverlayFadeSeconds)
      .Unscaled()
      .ShowOnStart(view.canvasGroupOverlay);
}

void IconHandUI::HideOverlay() {
  TweenShortcuts::FadeOutDeactivate(view.canvasGroupOverlay, OverlayFadeSeconds);
}

void IconHandUI::ShowCircle() { view.iconCircle->SetActive(true); }
void IconHandUI::HideCircle() { view.iconCircle->SetActive(false); }

}  // namespace peel
