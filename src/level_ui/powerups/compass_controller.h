#pragma once

#include "core/framework/scene_singleton.h"

namespace peel {

class Canvas;
class Image;
class StickerSlot;
class Text;

/// Draws the compass: it hovers over the page, turns to a slot, beats harder the nearer that is,
/// and shows the time left. The level decides what it follows, and for how long.
class CompassController : public SceneSingleton<CompassController> {
 public:
  struct View {
    Ref<Node> spriteCompass;
    Ref<Canvas> canvas;
    Ref<Node> spriteCompassArrowInside;
    Ref<Node> spriteCompassArrowOutside;
    /// The ring of the usual time, and that of any time beyond it.
    Ref<Image> spriteCompassOverlay;
    Ref<Image> spriteCompassOverlay2;
    Ref<Text> textTimer;
  };

  explicit CompassController(View view) : view(view) {}
  static void AddTo(Node& root);

  /// Such as "01:15"; a second that has begun counts.
  static std::string CountdownText(float seconds);

  void FollowSticker(StickerSlot& slot);
  /// Forgets the slot, and goes away.
  void DisableCompass();
  Ref<StickerSlot> TargetSticker() const { return targetSticker; }

  bool IsVisible() const { return isVisible; }
  void ShowCompass();
  void HideCompass();
  void SetSortingLayerName(bool isNestedBook);
  /// The scale at which it keeps its size on screen.
  static float GetCompassScale();

  /// While it is paused the level stops its time.
  bool IsPaused() const { return isPaused; }
  void Pause() { isPaused = true; }
  void Unpause() { isPaused = false; }

 private:
  void LateUpdate() override;
  void PointAtTarget();
  void UpdateCountdown(float secondsLeft);

  View view;
  Ref<StickerSlot> targetSticker;
  int shownSeconds = -1;
  bool isVisible = false;
  bool updateScale = false;
  bool isPaused = false;
};

}  // namespace peel
