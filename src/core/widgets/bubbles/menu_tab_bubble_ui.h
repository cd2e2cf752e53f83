#pragma once

#include "core/kit/element.h"
#include "engine/base/signal.h"
#include "engine/tween/tween.h"

namespace peel {

class CanvasGroup;
class Text;
class Timer;

/// A hint over a tab, which keeps clear of the screen's edges and closes when its timer stops.
/// Build it with ui::TabBubble.
class MenuTabBubbleUI : public Component {
 public:
  /// Raised as any tab's bubble starts to show, so that the others can hide.
  static inline Signal<> onShow;

  /// `bubbleParent` has a CanvasGroup, and a Bubble as its child.
  MenuTabBubbleUI(Node& bubbleParent, Ref<Timer> timer);

  /// Each of these two answers with the wait until it is over.
  Tween Show();
  Tween Hide();
  void InstantHide();
  void SetText(std::string_view newText);

 private:
  void OnWake() override;
  void KeepOnScreen();

  Ref<Node> bubbleParent;
  Ref<CanvasGroup> canvasGroup;
  Ref<Text> text;
  Ref<Timer> timer;
};

namespace ui {

/// A MenuTabBubbleUI that points at the top of its parent and stays for `seconds`.
Element TabBubble(std::string name, std::string bubbleText, float seconds = 2);

}  // namespace ui
}  // namespace peel
