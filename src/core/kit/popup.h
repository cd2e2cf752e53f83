#pragma once

#include "core/kit/element.h"
#include "engine/base/callback.h"

namespace peel {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class Text;
}  // namespace peel

namespace peel::ui {

/// The parts of a popup. The node that it sits on stays active, so a controller can live there;
/// the overlay and the window start inactive. A controller either calls Show and Hide, or animates
/// the parts with timings of its own.
class PopupFrame : public Component {
 public:
  /// Fades the overlay in and pops the window up. Does nothing while it is showing.
  void Show(Callback<> onShown = {});
  /// The reverse; the window takes no more taps. Does nothing unless it is showing.
  void Hide(Callback<> onHidden = {});
  bool IsShowing() const { return isShowing; }

  Ref<Canvas> canvas;
  Ref<Image> overlay;
  /// What pops in and out: the paper, the ribbon, the content and the close button.
  Ref<Node> window;
  /// On the window.
  Ref<CanvasGroup> group;
  /// These are empty unless the options asked for them. The controller connects the button.
  Ref<Node> ribbon;
  Ref<Text> title;
  Ref<Button> buttonClose;

 private:
  bool isShowing = false;
};

struct PopupOptions {
  /// On a ribbon across the top; none when it is empty.
  std::string title{};
  Tone tone = tone::Orange;
  bool closeButton = false;
  /// Without paper the content stands on the dimmer, and its texts must be light.
  bool paper = true;
  float width = PopupWidth;
  int sortingOrder = PopupSortingOrder;
};

/// Builds a hidden popup with a canvas of its own as a child of `parent`.
Ref<PopupFrame> Popup(Node& parent, std::string name, const PopupOptions& options, Element content);
Ref<PopupFrame> Popup(Node& parent, std::string name, Element content);

}  // namespace peel::ui
