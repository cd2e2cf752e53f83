#pragma once

#include "core/framework/scene_singleton.h"
#include "engine/tween/tween.h"

namespace peel {

class CanvasGroup;
class Image;
class Text;

/// Announces a Hard or Premium level of the linear sequence: a card drops in, stays for a second
/// and drops out, and the level waits meanwhile.
class HardLevelPopupUIController : public SceneSingleton<HardLevelPopupUIController> {
 public:
  struct View {
    Ref<Node> canvas;
    Ref<Image> imageOverlay;
    Ref<CanvasGroup> board;
    Ref<CanvasGroup> ribbon;
    Ref<CanvasGroup> icon;
    Ref<Text> descriptionText;
    Ref<Node> rewardBoard;
  };

  static void AddTo(Node& root);

  explicit HardLevelPopupUIController(View view) : view(view) {}

  bool IsShowing() const { return isShowing; }
  void Show();

 private:
  void OnStart() override { StartRoutine(AnnounceRoutine()); }
  Routine AnnounceRoutine();
  void UseReplayLayout();
  void AnimateShowSequence();
  void AnimatePart(CanvasGroup& part) const;
  void Finish();

  View view;
  Sequence sequenceShow;
  bool isShowing = false;
};

}  // namespace peel
