#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace peel {

class CanvasGroup;
class Text;
class TextCharacterScale;
class WarpText;

/// Greets the player once in each new city with its name, and tells of a new card board when the
/// city brings one.
class BuildingWelcomePanelController : public Component {
 public:
  struct View {
    Ref<Node> rectWindow;
    Ref<Text> textTitle;
    Ref<TextCharacterScale> textCharacterScale;
    Ref<WarpText> textWarp;
    Ref<Node> rectRibbon;
    Ref<Node> rectUnlockedBoard;
    Ref<Node> rectText;
    Ref<CanvasGroup> canvasGroupRibbon;
    Ref<CanvasGroup> canvasGroupUnlockedBoard;
    Ref<CanvasGroup> canvasGroupText;
  };

  explicit BuildingWelcomePanelController(View view) : view(view) {}

  void Show(const std::string& title);
  void ShowBoardUnlocked() { isHideBoardUnlocked = false; }
  void HideBoardUnlocked() { isHideBoardUnlocked = true; }
  bool IsShowing() const { return isShowing; }
  bool IsBoardUnlockedShown() const { return !isHideBoardUnlocked; }

 private:
  void OnStart() override;
  void SetUpgradeButtonsShown(bool shown, bool fade) const;

  View view;
  bool isHideBoardUnlocked = false;
  Vec2 initPosRibbon{0}, initPosUnlockedBoard{0}, initPosTextWelcome{0};
  Sequence sequence;
  bool isShowing = false;
};

}  // namespace peel
