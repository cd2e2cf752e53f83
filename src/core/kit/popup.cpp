#include "core/kit/popup.h"

#include <algorithm>

#include "core/animation/tween_shortcuts.h"
#include "core/kit/kit.h"
#include "engine/scene/world.h"

namespace peel::ui {
namespace {

constexpr float WindowRadius = 80;
/// The ribbon is this much narrower than the window, which leaves the corner to the close button.
constexpr float RibbonInset = 400;
constexpr float RibbonClearance = 150;
constexpr Vec2 CloseOffset{-30, -30};

/// Shrinks the safe area's popup window where the window, with the ribbon and the close button that
/// stand out over its edges, would reach beyond the area: a tall list on a short screen shows
/// whole, ribbon and all, rather than cut at the top.
class FitWithinArea : public Component {
 private:
  void OnRectChanged() override { Fit(); }
  void OnChildResized(Node& /*child*/) override { Fit(); }

  void Fit() {
    Node& holder = GetNode();
    if (holder.ChildCount() == 0) return;
    const Node& window = holder.Child(0);
    Rect reach = window.LocalRect();
    for (const auto& part : window.Children()) {
      if (part->IsActive()) reach = reach.Union(part->LocalRect().Moved(part->LocalPosition()));
    }
    // The window stands in the middle, so what stands out on one side is kept on the other too.
    const Vec2 needed = 2.0f * Max(-reach.min, reach.max) + Vec2(2 * space::Small);
    const Vec2 room = holder.Size();
    const float scale = std::min({1.0f, room.x / needed.x, room.y / needed.y});
    if (holder.Scale().x != scale) holder.SetScale(scale);
  }
};

Element Window(PopupFrame& frame, const PopupOptions& options, const Element& content) {
  const bool hasRibbon = !options.title.empty();
  const float top = hasRibbon ? RibbonClearance : WindowRadius;
  Element window = Column(options.paper ? ChunkLayers(WindowRadius, Finish::Matt) : Elements())
                       .With(content.Stretch())
                       .Name("window")
                       .Width(options.width)
                       .Padding({space::Large, top, space::Large, space::Large + LipHeight});
  if (options.paper) window = window.Do(PaintChunk(tone::Paper)).Blocking();
  if (hasRibbon) {
    window = window.With(Ribbon(options.title, options.tone)
                             .Width(options.paper ? options.width - RibbonInset : RibbonSize.x)
                             .FontSize(options.paper ? style::Title.size : style::Display.size)
                             .CenteredAt(anchor::Top)
                             .Into(frame.ribbon)
                             .Into(frame.title));
  }
  if (options.closeButton) {
    window = window.With(
        CloseButton().CenteredAt(anchor::TopRight, CloseOffset).Into(frame.buttonClose));
  }
  return window.Add<CanvasGroup>().Into(frame.group).Into(frame.window);
}

}  // namespace

void PopupFrame::Show(Callback<> onShown) {
  if (isShowing) return;
  // A hide that is still running gets to call back.
  CompleteAndKillTweens(window);
  isShowing = true;
  group->SetInteractable(true);
  overlay->SetActive(true);
  TweenShortcuts::FadeIn(overlay, DimmerOpacity, PopInSeconds);
  TweenShortcuts::ScaleIn(window, PopInSeconds).OnComplete(std::move(onShown));
  window->SetActive(true);
}

void PopupFrame::Hide(Callback<> onHidden) {
  if (!std::exchange(isShowing, false)) return;
  group->SetInteractable(false);
  TweenShortcuts::FadeOutDeactivate(overlay, PopInSeconds);
  TweenShortcuts::ScaleOut(window, PopOutSeconds).OnComplete([this, onHidden] {
    window->SetActive(false);
    onHidden();
  });
}

Ref<PopupFrame> Popup(Node& parent, std::string name, const PopupOptions& options,
                      Element content) {
  const World::Batch batch;
  Node& root = ScreenCanvas(std::move(name), options.sortingOrder).Build(parent);
  PopupFrame& frame = root.Add<PopupFrame>();
  frame.canvas = root.Get<Canvas>();
  Dimmer().Hidden().Into(frame.overlay).Build(root);
  InSafeArea({Window(frame, options, content).Hidden()}).Add<FitWithinArea>().Build(root);
  return frame;
}

Ref<PopupFrame> Popup(Node& parent, std::string name, Element content) {
  return Popup(parent, std::move(name), {}, std::move(content));
}

}  // namespace peel::ui
