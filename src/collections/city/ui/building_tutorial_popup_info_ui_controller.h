#pragma once

#include "core/framework/scene_singleton.h"

namespace peel {

class Button;
class TutorialInfoShowSequence;
namespace ui {
class PopupFrame;
}

/// Explains the city in three steps, in the look of the first-time flow or the usual one.
class BuildingTutorialPopupInfoUIController
    : public SceneSingleton<BuildingTutorialPopupInfoUIController> {
 public:
  struct Layout {
    Ref<Node> rectContent;
    Ref<Button> buttonContinue;
    Ref<TutorialInfoShowSequence> sequence;
  };
  struct View {
    Ref<ui::PopupFrame> popup;
    Layout layout;
    Layout layoutLinearFtue;
  };

  static void AddTo(Node& parent);
  explicit BuildingTutorialPopupInfoUIController(View view) : view(view) {}

  void Show();
  void Hide();
  bool IsShowing() const { return isShowing; }

 private:
  void OnWake() override;
  const Layout& Current() const;

  View view;
  bool isShowing = false;
};

}  // namespace peel
