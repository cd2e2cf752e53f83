/*
 * Shows a timed speech bubble and builds the elements for it. The outer node stays active and
 * carries the component, while its "content" child is scaled and switched on and off.
 */
#include "core/widgets/bubbles/bubble_ui.h"

#include "core/animation/tween_sequences.h"
#include "core/animation/tween_shortcuts.h"
#include "core/kit/containers.h"
#include "core/kit/labels.h"
#include "core/kit/panels.h"
#include "engine/ui/text.h"

namespace peel {

void BubbleUI::Show(std::string_view text) {
  constexpr float PopSeconds = 0.15f;
  textBubble->SetText(text);
  TweenSequences::Initialize(sequenceShow, this);
  // Finishes a pop or shrink still under way, so the new one does not compete with it.
  CompleteAndKillTweens(bubbleContent);
  sequenceShow.Append(TweenShortcuts::ScaleIn(bubbleContent, PopSeconds))
      .InsertCallback(duration + PopSeconds, [this] {
        TweenShortcuts::ScaleOutDeactivate(bubbleContent, PopSeconds).Delay(duration);
      });
}

namespace ui {

Element PointingBubble(std::string text, Vec2 tailSide) {
  constexpr float TailReach = 36;
  const Element words = Line(std::move(text), style::Body.On(tone::Plum)).Name("textBubble");
  // Coloured, since it floats over white cards as well as over the ink of the tab bar.
  return Bubble({words}, tailSide)
      .Tint(palette::Plum)
      .Do([](Node& node) { PartOf(node, "tail").Get<Graphic>().SetColor(palette::Plum); })
      .At(tailSide, {0, tailSide.y > 0.5f ? -TailReach : TailReach});
}

Element TimedBubble(std::string name, Vec2 tailSide) {
  return Stack{Stack{PointingBubble("", tailSide)}.Name("content")}
      .Name(std::move(name))
      .Size(0, 0)
      .Do([](Node& node) {
        // The lookup depends on the name "textBubble" given in PointingBubble.
        node.Add<BubbleUI>(node.Child(0), PartOf(node, "textBubble").Get<Text>());
      });
}

}  // namespace ui
}  // namespace peel
