#pragma once

#include "engine/base/signal.h"
#include "engine/routine/routines.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"

namespace peel {

class Button;
class CanvasGroup;
class ImageShineEffect;

/// A message of the onboarding: the screen dimmed, and closed by a tap anywhere once it has come
/// up. A step goes on at `onHide`.
class InteractableOverlayUI : public Component {
 public:
  struct View {
    Ref<Canvas> canvas;
    /// Its node is the visible overlay.
    Ref<CanvasGroup> canvasGroup;
    Ref<Button> buttonOverlay;
  };

  explicit InteractableOverlayUI(View view) : view(view) {}

  Signal<> onButtonOverlayClicked;
  Signal<> onHide;

  /// The answer ends when the message has come up.
  virtual Tween Show();
  /// Moves the words out from over `target`, which a step lifts above the dimmer while its
  /// message shows.
  virtual void KeepClearOf(const Node& /*target*/) {}
  virtual void Hide();
  void InstantHide();

  /// Off, a tap no longer closes it; only the step does.
  bool Interactable() const;
  void SetInteractable(bool value);
  int SortingOrder() const { return view.canvas->SortingOrder(); }
  void SetSortingOrder(int order) { view.canvas->SetSortingOrder(order); }
  void SetRenderMode(CanvasMode mode) { view.canvas->SetMode(mode); }
  bool IsShowing() const { return isShowing; }

 protected:
  void OnWake() override;
  void OnDisable() override;

 private:
  void StopFades();
  void Hidden();
  Routine ReleaseRoutine();

  View view;
  RoutineHandle release;
  bool interactable = true;
  bool isShowing = false;
};

/// The kind that every message is: a sticker and its speech bubble pop in after the dimmer.
class StickerOverlayUI : public InteractableOverlayUI {
 public:
  struct Parts {
    Ref<Node> goSticker;
    Ref<Node> goBubble;
    /// The two together, centred unless they must keep clear of something.
    Ref<Node> content;
    /// Only the message that asks for an upgrade shines.
    Ref<ImageShineEffect> imageShineEffect;
  };

  StickerOverlayUI(View view, Parts parts) : InteractableOverlayUI(view), parts(parts) {}

  Tween Show() override;
  /// Beside the target, on the side of the screen with more room.
  void KeepClearOf(const Node& target) override;

 protected:
  void OnWake() override;
  void OnDestroy() override;

 private:
  void HideParts() const;

  Parts parts;
};

}  // namespace peel
