/*
 * Shows a hint bubble over a tab, keeps it within the screen and fades it out when its timer
 * stops. Show cancels any hide in progress, places the bubble, pops it in and then starts the
 * timer, whose stop signal leads to Hide. Delayed steps belong to the component and fades to the
 * canvas group, so Show can cancel both.
 */
#include "core/widgets/bubbles/menu_tab_bubble_ui.h"

#include "core/animation/tween_shortcuts.h"
#include "core/interaction/timer.h"
#include "core/kit/containers.h"
#include "core/widgets/bubbles/bubble_ui.h"
#include "engine/base/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace peel {
namespace {

constexpr float PopSeconds = 0.15f;
constexpr float FadeSeconds = 0.25f;
constexpr float ScreenMargin = 50;

}  // namespace

MenuTabBubbleUI::MenuTabBubbleUI(Node& bubbleParent, Ref<Timer> timer)
    : bubbleParent(bubbleParent),
      canvasGroup(bubbleParent.Get<CanvasGroup>()),
      text(bubbleParent.FindInChildren<Text>()),
      timer(timer) {}

void MenuTabBubbleUI::OnWake() {
  timer->onStopped.Connect(this, [this] { Hide(); });
  timer->Initialize();
  bubbleParent->SetActive(false);
}

void MenuTabBubbleUI::SetText(std::string_view newText) { text->SetText(newText); }

Tween MenuTabBubbleUI::Show() {
  // Raised first, so that if a listener hides this bubble too, the lines below undo it.
  onShow.Raise();
  // A hide that is still under way must not take the new bubble with it.
  KillOwnTweens(this);
  KillOwnTweens(canvasGroup);
  timer->Initialize();

  // An interrupted fade leaves the group partly transparent.
  canvasGroup->SetAlpha(1);
  bubbleParent->SetActive(true);
  KeepOnScreen();
  TweenShortcuts::ScaleIn(bubbleParent, PopSeconds);
  // The timer starts only after the pop, so the bubble's full time counts from when it has opened.
  return DelayedCall(this, PopSeconds,
                     [this] { timer->IsStarted() ? timer->RestartTick() : timer->StartTick(); });
}

Tween MenuTabBubbleUI::Hide() {
  KillOwnTweens(canvasGroup);
  TweenFade(canvasGroup, 0, FadeSeconds);
  return DelayedCall(this, PopSeconds, [this] { bubbleParent->SetActive(false); });
}

void MenuTabBubbleUI::InstantHide() {
  KillTweens(bubbleParent);
  bubbleParent->SetActive(false);
}

// Slides the bubble sideways by the least amount that keeps it ScreenMargin from both edges. A
// tile 300 wide has a reach of 200; if the screen's left edge is at -120, `left` is 80 and the
// bubble moves 80 to the right.
void MenuTabBubbleUI::KeepOnScreen() {
  Node& tile = bubbleParent->Child(0);
  // The tile's width depends on its text, so the layout must be current before it is measured.
  Layouts::RebuildNow(tile);
  const float reach = tile.Size().x / 2 + ScreenMargin;
  const float left = ScreenToLocal(GetNode(), Vec2(0)).x + reach;
  const float right = ScreenToLocal(GetNode(), Screen::Get().Size()).x - reach;
  // When the bubble and its margins are wider than the screen, the bounds cross and no clamp is
  // possible, so it is centred between them.
  const float shift = left > right ? (left + right) / 2 : Clamp(0.0f, left, right);
  tile.SetAnchoredPosition({shift, tile.AnchoredPosition().y});

  // The tail goes on pointing at the tab, as far as the bubble's straight edge lets it.
  Node& tail = ui::PartOf(tile, "tail");
  // Never negative, so the clamp below has valid bounds even for a very narrow tile.
  const float room = std::max(0.0f, (tile.Size().x - tail.Size().x) / 2 - ui::radius::Small);
  tail.SetAnchoredPosition({Clamp(-shift, -room, room), tail.AnchoredPosition().y});
}

ui::Element ui::TabBubble(std::string name, std::string bubbleText, float seconds) {
  // Pale, since the hint picks out its goal in dark green.
  const Element bubble =
      PointingBubble(std::move(bubbleText), anchor::Bottom)
          .Style(style::Body)
          .Tint(palette::Paper)
          .Do([](Node& node) { PartOf(node, "tail").Get<Graphic>().SetColor(palette::Paper); });
  return Stack{Stack{bubble}.Name("content").Add<CanvasGroup>()}
      .Name(std::move(name))
      .Size(0, 0)
      .At(anchor::Top)
      .Do([seconds](Node& node) {
        // Child(0) is the "content" stack, whose CanvasGroup and text the constructor looks up.
        node.Add<MenuTabBubbleUI>(node.Child(0), node.Add<Timer>(seconds));
      });
}

}  // namespace peel
