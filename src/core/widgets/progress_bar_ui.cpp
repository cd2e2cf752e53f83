/*
 * Turns a current value and a target into a ratio and writes it to whichever parts are set:
 * slider, filler image, percentage and the two numbers. The builders below attach the component to
 * a ProgressBar and fill in the references once the node exists, so a count bar and a percent bar
 * differ only in which texts they set.
 */
#include "core/widgets/progress_bar_ui.h"

#include <fmt/core.h>

#include "core/kit/containers.h"
#include "core/kit/controls.h"
#include "core/kit/labels.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace peel {

void ProgressBarUI::SetProgress(float current, float target) const {
  const float ratio = target == 0 ? 0 : current / target;
  if (slider) slider->SetValue(ratio);
  if (imageFiller) imageFiller->SetFillAmount(ratio);
  // Cut off rather than rounded, so 199 of 200 reads 99%. The ratio is not limited here, and 15 of
  // 10 reads 150%.
  if (textPercentage) textPercentage->SetText(fmt::format("{}%", TruncateToInt(ratio * 100)));
  ForceSetText(current, target);
}

void ProgressBarUI::ForceSetText(float current, float target) const {
  if (textCurrent) textCurrent->SetText(fmt::format("{}", current));
  if (textTarget) textTarget->SetText(fmt::format("{}", target));
}

namespace ui {
namespace {

Element Bar(std::string name, const Tone& tone) {
  return ProgressBar(std::move(name), 0, tone).Do([](Node& node) {
    node.Add<ProgressBarUI>().slider = node.Get<Slider>();
  });
}

}  // namespace

Element CountBar(std::string name, const Tone& tone) {
  const auto word = [](std::string text) {
    return Line(std::move(text), style::Caption.On(tone::Ink));
  };
  return Bar(std::move(name), tone)
      .With(Row{word("0").Name("textCurrent"), word("/"), word("0").Name("textTarget")}
                .Gap(space::Tiny)
                .Fill())
      .Do([](Node& node) {
        // Relies on Bar's own step having added the component already, so that step has to come
        // first. The names looked up must match those given to the words above.
        ProgressBarUI& bar = node.Get<ProgressBarUI>();
        bar.textCurrent = PartOf(node, "textCurrent").Get<Text>();
        bar.textTarget = PartOf(node, "textTarget").Get<Text>();
      });
}

Element PercentBar(std::string name, const Tone& tone) {
  return Bar(std::move(name), tone).Do([](Node& node) {
    // The two number texts stay empty here, and ForceSetText skips them.
    node.Get<ProgressBarUI>().textPercentage = PartOf(node, "label").Get<Text>();
  });
}

}  // namespace ui
}  // namespace peel
