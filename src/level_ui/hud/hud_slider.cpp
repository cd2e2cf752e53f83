/*
 * Moves the bars, the hearts and the tray off the screen and back along y. SlideOut and SlideBack
 * both measure from RestOf, which records a node's height the first time it is asked, so a node
 * must stand at its resting place when its first move begins. The hiding methods take the set of
 * upper bars to move, while ShowBars brings back the general set.
 */
#include "level_ui/hud/hud_slider.h"

#include "engine/base/screen.h"
#include "engine/tween/tweens.h"

namespace peel {
namespace {

constexpr float SlideOvershoot = 0.25f;

}  // namespace

HudSlider::HudSlider(const HudView& view)
    : bars(view.bars), boardUI(view.board.boardUI), hearts(view.healthPointUI) {}

void HudSlider::HideSides(const HudUpperBars& upper, float duration) {
  const float travel = TopTravel();
  if (hearts->IsActive()) SlideOut(*hearts, travel + hearts->Size().y, duration);
  SlideOut(*upper.rectLeftButtons, travel + DropOf(*bars.general.rectLeftButtons), duration);
  SlideOut(*upper.rectRightButtons, travel + DropOf(*bars.general.rectRightButtons), duration);
}

void HudSlider::HideTopAndBottom(const HudUpperBars& upper, float duration) {
  // With the right bar's drop added, the top bar travels as far as that side bar does in
  // HideSides, so the two keep together over equal durations.
  SlideOut(*upper.rectTopButtons, TopTravel() + DropOf(*bars.general.rectRightButtons), duration);
  SlideOut(*bars.rectBottomButtons, -BottomTravel(), duration);
}

void HudSlider::HideBoard(float duration) { SlideOut(*boardUI, -BottomTravel(), duration); }

Tween HudSlider::ShowBars(bool withHearts, float duration) {
  if (withHearts) SlideBack(*hearts, duration);
  SlideBack(*bars.general.rectTopButtons, duration);
  SlideBack(*bars.rectBottomButtons, duration);
  SlideBack(*bars.general.rectLeftButtons, duration);
  return SlideBack(*bars.general.rectRightButtons, duration);
}

void HudSlider::ShowBoard(float duration) { SlideBack(*boardUI, duration); }

float HudSlider::TopTravel() const {
  const Rect safe = Screen::Get().SafeArea();
  const float topInset = Screen::Get().Size().y - safe.max.y;
  // On a screen 2400 high with a safe area from y 60 to 2300 and a top bar of 192, this gives 60 +
  // 3 * 100 + 192 = 552.
  return safe.min.y + 3 * topInset + bars.general.rectTopButtons->Size().y;
}

float HudSlider::BottomTravel() const {
  // The tray stands on the bottom bar, so each has to travel their joint height for the tray's
  // upper edge to clear: 212 + 350 = 562.
  return bars.rectBottomButtons->Size().y + boardUI->Size().y;
}

float HudSlider::DropOf(const Node& sideBar) const {
  // Compares lower edges: a top bar ending at -192 and a side bar ending at -500 give 308.
  return std::abs(sideBar.GetAnchoring().OffsetMin().y -
                  bars.general.rectTopButtons->GetAnchoring().OffsetMin().y);
}

void HudSlider::SlideOut(Node& node, float distance, float duration) {
  KillTweens(node);
  TweenAnchoredMoveY(node, RestOf(node) + distance, duration)
      .Ease(Ease::InBack, SlideOvershoot)
      .Unscaled()
      .HideOnComplete(node);
}

Tween HudSlider::SlideBack(Node& node, float duration) {
  KillTweens(node);
  node.SetActive(true);
  return TweenAnchoredMoveY(node, RestOf(node), duration)
      .Ease(Ease::OutBack, SlideOvershoot)
      .Unscaled();
}

// A bar stands at rest until its first move, which is when it is asked about.
float HudSlider::RestOf(Node& node) {
  for (const auto& [known, height] : restingHeights) {
    if (known == &node) return height;
  }
  return restingHeights.emplace_back(node, node.AnchoredPosition().y).second;
}

}  // namespace peel
