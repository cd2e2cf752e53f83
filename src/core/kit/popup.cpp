#include "core/kit/popup.h"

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
  InSafeArea({Window(frame, options, content).Hidden()}).Build(root);
  return frame;
}

Ref<PopupFrame> Popup(Node& parent, std::string name, Element content) {
  return Popup(parent, std::move(name), {}, std::move(content));
}

}  // namespace peel::ui
