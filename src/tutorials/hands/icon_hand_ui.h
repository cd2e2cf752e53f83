#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace peel {

class CanvasGroup;
class Image;

/// The hand of an onboarding step. It taps a point of the interface, optionally with a ring round
/// that point and the rest of the screen dimmed. Positions are in the world of its canvas, which
/// for an overlay are screen pixels.
class IconHandUI : public Component {
 public:
  struct View {
    Ref<Canvas> canvas;
    Ref<Canvas> canvasIconHand;
    Ref<Image> iconHand;
    Ref<Image> iconCircle;
    Ref<CanvasGroup> canvasGroupOverlay;
  };

  explicit IconHandUI(View view) : view(view) {}
  /// A new overlay canvas below `parent`, with everything hidden.
  static IconHandUI& Create(Node& parent, int sortingOrder);

  // ---- Its canvas. What is to stand between the dimmer and the hand has four orders to itself.

  int SortingOrder() const { return view.canvas->SortingOrder(); }
  void SetSortingOrder(int order);
  void SetOverrideCanvasSorting(bool overrides) { view.canvas->SetOverrideSorting(overrides); }
  void SetRenderMode(CanvasMode mode) { view.canvas->SetMode(mode); }

  // ---- The hand

  Vec2 Position() const { return GetNode().WorldPosition(); }
  void SetPosition(Vec2 position);
  void SetRotation(float degrees) { GetNode().SetWorldRotation(degrees); }
  /// It goes there, and keeps up with it while it taps. The target may be on any canvas.
  void SetTarget(Ref<Node> newTarget);
  void RemoveTarget() { target = nullptr; }
  /// Taps until it is hidden.
  void AnimateTap();
  void Hide();

  // ---- Its surroundings

  /// Catches every touch, unseen.
  void ShowInvisibleOverlay();
  Tween ShowOverlay();
  void HideOverlay();
  void ShowCircle();
  void HideCircle();

 private:
  void FollowTarget();

  View view;
  Ref<Node> target;
  Sequence sequencePlaceSticker;
};

}  // namespace peel
