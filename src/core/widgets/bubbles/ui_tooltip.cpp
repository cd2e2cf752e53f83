/*
 * Keeps one pill of text, built hidden on a canvas of its own when the component wakes, and reuses
 * it for each message. Show resets its words, alpha and place, then hands it to a sequence that
 * fades, lifts and finally hides it. Disabling the component clears that sequence.
 */
#include "core/widgets/bubbles/ui_tooltip.h"

#include "core/animation/tween_sequences.h"
#include "core/kit/containers.h"
#include "core/kit/labels.h"
#include "core/kit/panels.h"
#include "engine/tween/tween_graphics.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

namespace peel {

void UITooltip::OnWake() {
  const ui::Element words = ui::Line("", ui::style::Heading.Colored(ui::palette::White));
  ui::ScreenCanvas("canvas", SortingOrder,
                   {ui::Pill({words.Name("textTooltip").Into(textTooltip)})
                        .Name("tooltip")
                        .Padding({ui::space::Large, ui::space::Small})
                        .Add<CanvasGroup>()
                        .Into(canvasGroup)
                        .Hidden()})
      .Build(GetNode());
}

void UITooltip::OnDisable() { TweenSequences::Clear(sequence); }

void UITooltip::Show(std::string_view word, Vec2 position, float yOffset, float fadeInDuration,
                     float moveDuration, float fadeOutDuration, float delay,
                     Callback<> onComplete) {
  Node& tooltip = canvasGroup->GetNode();
  textTooltip->SetText(word);
  // Set before the pill turns active, so that nothing is seen while `delay` runs.
  canvasGroup->SetAlpha(0);
  tooltip.SetActive(true);
  tooltip.SetLocalPosition(position);

  // With the defaults the fade out starts at 0.9 * 1.25 = 1.125 s and lasts 1 s, so it ends well
  // after the rise.
  TweenSequences::Initialize(sequence, this)
      .Insert(delay, TweenFade(canvasGroup, 1, fadeInDuration))
      .Join(TweenLocalMoveY(tooltip, position.y + yOffset, moveDuration))
      .Insert(delay + 0.9f * moveDuration, TweenFade(canvasGroup, 0, fadeOutDuration))
      .HideOnComplete(tooltip)
      .OnComplete(std::move(onComplete));
}

}  // namespace peel
