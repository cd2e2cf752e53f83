#pragma once

#include "core/kit/element.h"

namespace peel {

class Button;
class ButtonLevelActionUI;
class ScrollSnap;
class ScrollView;
class SelectedLevelBackgroundUI;

/// The widgets of the linear list.
struct LinearLevelView {
  /// Finds them in a built LinearLevelPage.
  explicit LinearLevelView(Node& page);

  /// Pads the list so that its first and its last card can both reach the anchor, and has the line
  /// run from the one to the other.
  void FitToViewport() const;
  /// Shrinks each card by its distance from the anchor.
  void ScaleCards() const;

  Ref<ScrollView> scrollRectEx;
  Ref<ScrollSnap> scrollSnap;
  /// The cards, the last position first.
  Ref<Node> content;
  Ref<Node> imageLine;
  /// Where the selected card rests.
  Ref<Node> selectedLevelBackgroundPosition;
  Ref<SelectedLevelBackgroundUI> selectedLevelBackground;
  Ref<ButtonLevelActionUI> buttonLevelActionUI;
  Ref<Button> buttonScrollUp, buttonScrollDown;
};

/// The home page of the linear look, with its LinearLevelProgressionUI and as yet no cards.
/// Part: "contentLinearLevel".
ui::Element LinearLevelPage();

}  // namespace peel
