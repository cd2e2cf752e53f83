#pragma once

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

namespace peel {

class Camera;
class PageImage;

/// The sheet that covers the screen. A camera of its own draws the page's design into a texture, so
/// that the design curls with the paper and suits any shape of screen.
class LoadingPage : public Component {
 public:
  /// The canvas that the sheet is on, which is active exactly while the page is in use.
  Node& GetCanvas() const { return *canvas; }
  bool IsInUse() const { return canvas->IsActive(); }

  /// Stops any turn and puts the page in use; one that was not starts out turned away.
  void Use();
  void PutAway();

  void LieFlat();
  Tween TurnIn();
  Tween TurnAway();

 protected:
  void OnWake() override;

 private:
  Tween TurnTo(float turn);
  void FitToScreen();

  Ref<Node> canvas;
  Ref<PageImage> sheet;
  Ref<Camera> targetCamera;
};

}  // namespace peel
