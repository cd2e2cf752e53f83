/*
 * Builds one benefit line as a background with an icon, a label and a mark on top, and hands the
 * parts to the caller through `view`.
 */
#include "store/membership/popups/benefit_row.h"

#include "core/kit/kit.h"

namespace peel {

using namespace ui;

Element BenefitRow(std::string name, Element icon, std::string text, BenefitRowView& view) {
  // Both marks share one fixed box, so swapping them does not shift the label. The row starts out
  // as available, with the cross hidden.
  const Element mark =
      Stack{Symbol("check", IconSize::Small, palette::Green).Name("available").Into(view.available),
            Symbol("close", IconSize::Small, tone::Grey.face).Into(view.unavailable).Hidden()}
          .Size(Vec2(IconSize::Small));
  const Element line =
      Row{icon,
          Line(std::move(text), style::Body).AlignLeft().Grow().Name("label").Into(view.label),
          mark}
          .Gap(space::Small)
          .Padding({space::Medium, 0, space::Medium, 0})
          .Fill();
  return Stack{Shape(palette::Tray).Fill().Name("background").Into(view.background), line}
      .Name(std::move(name))
      .Height(BenefitRowHeight)
      .Stretch();
}

}  // namespace peel
