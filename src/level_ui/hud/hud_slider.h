#pragma once

#include <utility>
#include <vector>

#include "engine/tween/tween.h"
#include "level_ui/hud/hud_view.h"

namespace peel {

/// Slides the display's bars off the screen and back. Each travels between its resting place and a
/// point measured from there, so the moves may come in any order and any number.
class HudSlider {
 public:
  explicit HudSlider(const HudView& view);

  /// The side bars and the hearts, when they show.
  void HideSides(const HudUpperBars& upper, float duration);
  void HideTopAndBottom(const HudUpperBars& upper, float duration);
  void HideBoard(float duration);

  /// Brings all the general bars back, and answers with the right bar's move.
  Tween ShowBars(bool withHearts, float duration);
  void ShowBoard(float duration);

 private:
  float TopTravel() const;
  float BottomTravel() const;
  /// How far a side bar hangs below the top bar.
  float DropOf(const Node& sideBar) const;
  void SlideOut(Node& node, float distance, float duration);
  Tween SlideBack(Node& node, float duration);
  float RestOf(Node& node);

  HudBarsView bars;
  Ref<Node> boardUI;
  Ref<Node> hearts;
  std::vector<std::pair<Ref<Node>, float>> restingHeights;
};

}  // namespace peel
