#pragma once

#include "engine/ui/canvas_state.h"

namespace peel {

/// Fades a whole subtree, switches its controls off, or lets touches pass through it.
class CanvasGroup : public CanvasModifier {
 public:
  float Alpha() const { return alpha; }
  void SetAlpha(float newAlpha) { alpha = Clamp01(newAlpha); }

  /// When off, the controls below still stop touches but do not answer them.
  bool IsInteractable() const { return isInteractable; }
  void SetInteractable(bool interactable) { isInteractable = interactable; }

  /// When off, touches reach whatever lies behind.
  bool BlocksRaycasts() const { return blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts = blocks; }

  void Modify(CanvasState& state) const override {
    state.opacity *= alpha;
    state.isInteractable &= isInteractable;
    state.blocksRaycasts &= blocksRaycasts;
  }

 private:
  float alpha = 1;
  bool isInteractable = true;
  bool blocksRaycasts = true;
};

}  // namespace peel
