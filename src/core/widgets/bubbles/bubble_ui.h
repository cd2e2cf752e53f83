#pragma once

#include "core/kit/element.h"
#include "engine/tween/tween.h"

namespace peel {

class Text;

/// A speech bubble that pops up, stays for twice its `duration` in real time, and goes.
class BubbleUI : public Component {
 public:
  BubbleUI(Ref<Node> bubbleContent, Ref<Text> textBubble)
      : bubbleContent(bubbleContent), textBubble(textBubble) {}

  void SetPosition(Vec2 worldPosition) const { GetNode().SetWorldPosition(worldPosition); }
  /// Starts afresh when it is showing.
  void Show(std::string_view text);

  float duration = 1.25f;

 private:
  void OnWake() override { bubbleContent->SetActive(false); }

  Ref<Node> bubbleContent;
  Ref<Text> textBubble;
  Sequence sequenceShow;
};

namespace ui {

/// A point with a BubbleUI, whose tail ends there.
Element TimedBubble(std::string name, Vec2 tailSide = anchor::Bottom);

/// The Bubble of such a point: it hangs from its parent's middle by the tip of its tail.
/// Part: "textBubble".
Element PointingBubble(std::string text, Vec2 tailSide);

}  // namespace ui
}  // namespace peel
